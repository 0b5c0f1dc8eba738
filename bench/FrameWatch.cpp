// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameWatch.h"

#include "ChildProcess.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <poll.h>

namespace bench {

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T* raw)
{
    return Reply<T>(raw, &std::free);
}

} // namespace

FrameWatch::FrameWatch(const std::string& display)
    : connection_(xcb_connect(display.c_str(), nullptr))
{
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot connect to display " + display);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    root_ = screen->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the display has no DAMAGE extension");
    damageEvent_ = std::uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY);
    reply(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                         nullptr));
    // Magenta: what a window shows until its program paints it (Qt's windows have no background
    // of their own), and a colour that no widget style paints.
    const auto color = reply(xcb_alloc_color_reply(
        connection_, xcb_alloc_color(connection_, screen->default_colormap, 0xffff, 0, 0xffff),
        nullptr));
    if (!color)
        throw std::runtime_error("cannot allocate the root colour");
    rootPixel_ = color->pixel;
    const std::uint32_t values[] = {rootPixel_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(connection_, root_, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_clear_area(connection_, 0, root_, 0, 0, 0, 0);
    xcb_flush(connection_);
}

FrameWatch::~FrameWatch()
{
    xcb_disconnect(connection_);
}

void FrameWatch::watchDamage(std::uint32_t window)
{
    // Input-only windows refuse a damage object; that error arrives as an event and is ignored.
    xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
}

bool FrameWatch::windowShowsRoot(std::uint32_t window)
{
    const auto geometry =
        reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry)
        return true;
    const auto image =
        reply(xcb_get_image_reply(connection_,
                                  xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                                                0, geometry->width, geometry->height, ~0u),
                                  nullptr));
    if (!image)
        return true;
    const int length = xcb_get_image_data_length(image.get());
    if (image->depth != 24 || length != geometry->width * geometry->height * 4)
        throw std::runtime_error("the display is not 24-bit true colour");
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    for (int i = 0; i < length / 4; ++i)
        if ((pixels[i] & 0xffffff) == rootPixel_)
            return true;
    return false;
}

FrameTimes FrameWatch::waitForFirstFrame(const ChildProcess& program)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    FrameTimes times;
    std::uint32_t mainWindow = 0;
    std::uint32_t damage = 0;
    Clock::time_point lastDamage;
    for (;;) {
        bool damaged = false;
        while (auto event = reply(xcb_poll_for_event(connection_))) {
            const std::uint8_t type = event->response_type & 0x7f;
            const auto now = Clock::now();
            if (type == XCB_CREATE_NOTIFY) {
                const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                if (create->parent == root_ && !create->override_redirect && !mainWindow)
                    watchDamage(create->window);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                if (!map->override_redirect && !mainWindow) {
                    mainWindow = map->window;
                    times.mapped = now;
                    times.window = mainWindow;
                }
            } else if (type == damageEvent_) {
                const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
                if (mainWindow && notify->drawable == mainWindow) {
                    damage = notify->damage;
                    lastDamage = now;
                    damaged = true;
                }
            }
        }
        if (damaged) {
            // Repair first, so that painting after this look reports again.
            xcb_damage_subtract(connection_, damage, XCB_NONE, XCB_NONE);
            if (!windowShowsRoot(mainWindow)) {
                times.painted = lastDamage;
                return times;
            }
            continue; // the look's round trips may have queued more events
        }
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("lost the display");
        xcb_flush(connection_);
        pollfd fds[] = {{xcb_get_file_descriptor(connection_), POLLIN, 0},
                        {program.exitFd(), POLLIN, 0}};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || ::poll(fds, 2, int(left.count())) == 0)
            throw std::runtime_error("no first frame within a minute");
        if (fds[1].revents & POLLIN)
            throw std::runtime_error("the program ended before its first frame");
    }
}

} // namespace bench
