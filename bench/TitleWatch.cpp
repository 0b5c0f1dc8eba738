// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleWatch.h"

#include "ChildProcess.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

#include <poll.h>

namespace bench {

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T* raw)
{
    return Reply<T>(raw, &std::free);
}

bool endsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

} // namespace

TitleWatch::TitleWatch(const std::string& display, std::uint32_t window)
    : connection_(xcb_connect(display.c_str(), nullptr)), window_(window)
{
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot connect to display " + display);
    const char name[] = "_NET_WM_NAME";
    const auto atom = reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    if (!atom)
        throw std::runtime_error("cannot look up _NET_WM_NAME");
    netWmName_ = atom->atom;
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    const auto changed = xcb_request_check(
        connection_,
        xcb_change_window_attributes_checked(connection_, window_, XCB_CW_EVENT_MASK, &mask));
    if (changed) {
        std::free(changed);
        throw std::runtime_error("cannot watch the window's title");
    }
}

TitleWatch::~TitleWatch()
{
    xcb_disconnect(connection_);
}

std::string TitleWatch::title(std::uint32_t atom)
{
    const auto value = reply(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window_, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
        nullptr));
    if (!value)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(value.get())),
                       std::size_t(xcb_get_property_value_length(value.get())));
}

HandOverTimes TitleWatch::waitForTitle(const std::string& ending, const ChildProcess& program)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    // The title reads "caption — folder"; the folders are plain ASCII, so both the UTF-8 and the
    // Latin-1 or compound-text form of the title end in it.
    const std::string wanted = " " + ending;
    std::optional<Clock::time_point> titled;
    std::optional<Clock::time_point> ended;
    for (;;) {
        while (auto event = reply(xcb_poll_for_event(connection_))) {
            const auto now = Clock::now();
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY || titled)
                continue;
            const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
            const bool isTitle = notify->atom == netWmName_ || notify->atom == XCB_ATOM_WM_NAME;
            // Read now rather than from the event: an earlier change's event may still be
            // queued, and the value it set is what the window shows.
            if (notify->window == window_ && isTitle && notify->state == XCB_PROPERTY_NEW_VALUE &&
                endsWith(title(notify->atom), wanted))
                titled = now;
        }
        if (titled && ended)
            return {*titled, *ended};
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("lost the display");
        xcb_flush(connection_);
        // Once the process has ended its descriptor stays readable: it is left out from then on.
        pollfd fds[] = {{xcb_get_file_descriptor(connection_), POLLIN, 0},
                        {ended ? -1 : program.exitFd(), POLLIN, 0}};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || ::poll(fds, 2, int(left.count())) == 0)
            throw std::runtime_error(titled
                                         ? "the second start did not end within a minute"
                                         : "the title did not name " + ending + " within a minute");
        if (fds[1].revents & POLLIN)
            ended = Clock::now();
    }
}

} // namespace bench
