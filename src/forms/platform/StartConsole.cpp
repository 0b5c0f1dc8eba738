// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/platform/StartConsole.h"

#include <iostream>

#ifdef _WIN32
#include "core/text/WideText.h"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <streambuf>
#endif

namespace forms {

#ifdef _WIN32
namespace {

// The handle the C runtime writes the stream to, or none: a GUI program started without one.
HANDLE runtimeHandle(FILE* stream)
{
    const int descriptor = _fileno(stream);
    if (descriptor < 0)
        return nullptr;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    // -2 is the C runtime's mark for a standard stream that has no handle.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
        handle == reinterpret_cast<HANDLE>(-2))
        return nullptr;
    return handle;
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// The console of the program that started this one (cmd.exe, PowerShell), attached once for
// both streams. It fails where there is none (a start from Explorer), and where this program has
// one already (wine hands its console down to a GUI program): whether a console is there is
// told by opening it.
void attachParentConsole()
{
    static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    static_cast<void>(attached);
}

// Whole UTF-16 text, so that a file name outside the console's code page still reads right.
bool writeConsole(HANDLE console, const std::string& text)
{
    std::string lines;
    for (const char c : text) {
        if (c == '\n')
            lines += '\r';
        lines += c;
    }
    const std::wstring wide = core::widen(lines);
    const wchar_t* next = wide.data();
    DWORD left = DWORD(wide.size());
    while (left > 0) {
        DWORD written = 0;
        if (!WriteConsoleW(console, next, left, &written, nullptr) || written == 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

} // namespace

// Decides at the first character written where the stream's text goes.
class StartConsole::Stream final : public std::streambuf
{
public:
    Stream(FILE* cStream, std::ostream& standard)
        : cStream_(cStream), standard_(standard), stream_(this)
    {}
    ~Stream() override
    {
        sync();
        if (opened_)
            CloseHandle(opened_);
    }

    std::ostream& stream() { return stream_; }
    bool seen() const
    {
        return destination_ == Destination::Standard || destination_ == Destination::Console;
    }
    const std::string& unseen() const { return unseen_; }

protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override
    {
        if (destination_ == Destination::Undecided)
            destination_ = decide();
        switch (destination_) {
        case Destination::Standard:
            return standard_.rdbuf()->sputn(text, size);
        case Destination::Console: {
            // Written by whole lines, so that no UTF-8 sequence is cut in two.
            pending_.append(text, std::size_t(size));
            const std::size_t lineEnd = pending_.rfind('\n');
            if (lineEnd != std::string::npos) {
                if (!writeConsole(console_, pending_.substr(0, lineEnd + 1)))
                    return 0;
                pending_.erase(0, lineEnd + 1);
            }
            return size;
        }
        case Destination::Nobody:
        case Destination::Undecided:
            break;
        }
        unseen_.append(text, std::size_t(size));
        return size;
    }

    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char character = traits_type::to_char_type(c);
        return xsputn(&character, 1) == 1 ? c : traits_type::eof();
    }

    int sync() override
    {
        if (destination_ == Destination::Standard)
            return standard_.rdbuf()->pubsync();
        if (destination_ == Destination::Console && !pending_.empty()) {
            const bool written = writeConsole(console_, pending_);
            pending_.clear();
            return written ? 0 : -1;
        }
        return 0;
    }

private:
    enum class Destination
    {
        Undecided,
        Standard, // a file, a pipe, NUL: written as on every other system
        Console,
        Nobody,
    };

    Destination decide()
    {
        if (const HANDLE handle = runtimeHandle(cStream_)) {
            if (isConsole(handle))
                return onConsole(handle);
            // A file, a pipe or a device; not a console handle handed down from a console this
            // program is not attached to, which takes nothing.
            if (GetFileType(handle) != FILE_TYPE_UNKNOWN || GetLastError() == NO_ERROR)
                return Destination::Standard;
        }
        attachParentConsole();
        // Opened here rather than by freopen() on the C stream: the C runtime reopens no stream
        // that never had a descriptor, as a GUI program's have none.
        const HANDLE console =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (console == INVALID_HANDLE_VALUE)
            return Destination::Nobody;
        opened_ = console;
        if (!isConsole(console))
            return Destination::Nobody;
        return onConsole(console);
    }

    Destination onConsole(HANDLE console)
    {
        console_ = console;
        // The shell has shown its prompt already, as it waits for no GUI program: the text
        // starts on a line of its own.
        CONSOLE_SCREEN_BUFFER_INFO screen{};
        if (GetConsoleScreenBufferInfo(console_, &screen) && screen.dwCursorPosition.X != 0)
            writeConsole(console_, "\n");
        return Destination::Console;
    }

    FILE* cStream_;
    std::ostream& standard_;
    std::ostream stream_;
    Destination destination_ = Destination::Undecided;
    HANDLE console_ = nullptr;
    HANDLE opened_ = nullptr; // the console, when this stream opened it
    std::string pending_;
    std::string unseen_;
};

StartConsole::StartConsole()
    : out_(std::make_unique<Stream>(stdout, std::cout)),
      err_(std::make_unique<Stream>(stderr, std::cerr))
{}

#else

class StartConsole::Stream
{
public:
    explicit Stream(std::ostream& standard) : standard_(standard) {}
    std::ostream& stream() { return standard_; }
    bool seen() const { return false; }
    const std::string& unseen() const { return unseen_; }

private:
    std::ostream& standard_;
    const std::string unseen_;
};

StartConsole::StartConsole()
    : out_(std::make_unique<Stream>(std::cout)), err_(std::make_unique<Stream>(std::cerr))
{}

#endif

StartConsole::~StartConsole() = default;

std::ostream& StartConsole::out()
{
    return out_->stream();
}

std::ostream& StartConsole::err()
{
    return err_->stream();
}

bool StartConsole::errorSeen() const
{
    return err_->seen();
}

const std::string& StartConsole::unseenOutput() const
{
    return out_->unseen();
}

} // namespace forms
