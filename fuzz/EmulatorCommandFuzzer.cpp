// SPDX-License-Identifier: GPL-3.0-or-later
// The input is a launch request: the control choice, the eight switches, the three edit texts and
// the ROM path, any bytes at all. The argument vector must carry the ROM path as one argument,
// byte for byte, and each option as one piece, whatever quotes, blanks, "$" or newlines they hold.
//
// Layout: [choice] [switch bits] [mouse length] [frame length] [top length] mouse frame top rom
// (a length longer than what is left takes what is left; the ROM path is the rest).

#include "FuzzSupport.h"

#include "core/launch/EmulatorCommand.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using fuzzsupport::require;

namespace {

// The option table, written out rather than taken from the code under test.
constexpr std::array<const char*, 4> kKeywords{"key", "sticka", "stickd", "mouse"};
constexpr const char* kSwitchOptions[] = {"-pengo", "-cal",     "-bb",    "-nosound",
                                          "-limit", "-nostick", "-modex", "-debug"};
static_assert(std::size(kSwitchOptions) == core::kSwitchCount);

class Reader
{
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte()
    {
        if (pos_ == size_)
            return 0;
        return data_[pos_++];
    }

    std::string take(std::size_t count)
    {
        count = std::min(count, size_ - pos_);
        std::string bytes(reinterpret_cast<const char*>(data_ + pos_), count);
        pos_ += count;
        return bytes;
    }

    std::string rest() { return take(size_ - pos_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

std::string joined(const std::vector<std::string>& pieces)
{
    std::string out;
    for (const std::string& piece : pieces)
        out += "[" + piece + "]";
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Reader input(data, size);
    core::LaunchRequest request;
    // Signed, so that no choice (-1) and other impossible values come up as often as 0 to 3.
    request.controlIndex = static_cast<std::int8_t>(input.byte());
    const std::uint8_t bits = input.byte();
    for (std::size_t i = 0; i < request.switches.size(); ++i)
        request.switches[i] = (bits >> i) & 1;
    const std::size_t mouseLength = input.byte();
    const std::size_t frameLength = input.byte();
    const std::size_t topLength = input.byte();
    request.mouse = input.take(mouseLength);
    request.frame = input.take(frameLength);
    request.top = input.take(topLength);
    request.romPath = input.rest();

    // What the emulator must receive, piece by piece, built from the option table directly.
    std::vector<std::string> options;
    if (request.controlIndex >= 0 && request.controlIndex <= 3)
        options.push_back(std::string("-control=") + kKeywords[std::size_t(request.controlIndex)]);
    for (std::size_t i = 0; i < std::size(kSwitchOptions); ++i)
        if (request.switches[i])
            options.push_back(kSwitchOptions[i]);
    const std::array<std::pair<const char*, const std::string*>, 3> edits{
        {{"-mouse=", &request.mouse}, {"-frame=", &request.frame}, {"-top=", &request.top}}};
    for (const auto& [word, text] : edits)
        if (!text->empty())
            options.push_back(word + *text);

    const core::EmulatorCommand command = core::buildEmulatorCommand(request);
    const std::vector<std::string> arguments = command.arguments();

    require(command.program == "5200", "the program is 5200", command.program);
    require(!arguments.empty() && arguments[0] == request.romPath,
            "the ROM path is the first argument, byte for byte", request.romPath);
    require(arguments.size() == 1 + options.size(), "one argument per option, none split or merged",
            joined(arguments));
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string& piece = arguments[i + 1];
        require(!piece.empty() && piece[0] == '-', "every option starts with '-'", piece);
        require(piece == options[i], "each option is its table piece, in table order",
                joined(arguments));
    }
    std::string line = "5200 \"" + request.romPath + "\"";
    for (const std::string& option : options)
        line += " " + option;
    require(command.displayLine() == line, "the shown line is the classic one", line);
    return 0;
}
