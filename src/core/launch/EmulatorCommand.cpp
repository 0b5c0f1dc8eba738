// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/launch/EmulatorCommand.h"

#include <iterator>

namespace core {
namespace {

void addValueOption(std::vector<std::string>& options, const char* word, const std::string& text)
{
    // An empty edit leaves its option out; anything else, blanks included, goes as typed.
    if (!text.empty())
        options.push_back(std::string("-") + word + "=" + text);
}

} // namespace

int controlIndexOf(const std::string& keyword)
{
    for (std::size_t i = 0; i < kControlKeywords.size(); ++i)
        if (keyword == kControlKeywords[i])
            return int(i);
    return -1;
}

EmulatorCommand buildEmulatorCommand(const LaunchRequest& request)
{
    EmulatorCommand command{kEmulatorProgram, request.romPath, {}};
    // The most there can be: a device, every switch and the three numbers.
    command.options.reserve(1 + std::size(kSwitches) + 3);
    if (request.controlIndex >= 0 && request.controlIndex < int(kControlKeywords.size()))
        command.options.push_back(std::string("-control=") +
                                  kControlKeywords[std::size_t(request.controlIndex)]);
    for (const SwitchInfo& info : kSwitches)
        if (request.switches[std::size_t(info.id)])
            command.options.push_back(info.option);
    addValueOption(command.options, "mouse", request.mouse);
    addValueOption(command.options, "frame", request.frame);
    addValueOption(command.options, "top", request.top);
    return command;
}

std::string EmulatorCommand::displayLine() const
{
    std::string line = program + " \"" + romPath + "\"";
    for (const std::string& option : options)
        line += " " + option;
    return line;
}

std::vector<std::string> EmulatorCommand::arguments() const
{
    std::vector<std::string> args;
    args.reserve(1 + options.size());
    args.push_back(romPath);
    args.insert(args.end(), options.begin(), options.end());
    return args;
}

} // namespace core
