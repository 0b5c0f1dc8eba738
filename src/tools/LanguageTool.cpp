// SPDX-License-Identifier: GPL-3.0-or-later
// quorvelin5200-lng: turns a language file (.lng) into text a translator edits, and back.
//
//   quorvelin5200-lng to-text FILE.lng [TEXT]   the text to TEXT, or to standard output
//   quorvelin5200-lng to-lng TEXT FILE.lng      the language file, replacing FILE.lng whole
//   quorvelin5200-lng --help | --version

#include "core/files/AtomicSave.h"
#include "core/files/IoError.h"
#include "core/records/LanguageRecord.h"
#include "core/records/LanguageText.h"
#include "core/records/RecordReading.h"
#include "core/start/ProgramArguments.h"
#include "core/start/Version.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = "Usage: quorvelin5200-lng to-text FILE.lng [TEXT]\n"
                               "       quorvelin5200-lng to-lng TEXT FILE.lng\n"
                               "       quorvelin5200-lng --help | --version\n";

constexpr const char* kHelp =
    "Turns a Quorvelin5200 language file into UTF-8 text, one caption a line, and back.\n"
    "\n"
    "  to-text FILE.lng [TEXT]  write the captions of FILE.lng to TEXT, or to standard output\n"
    "  to-lng TEXT FILE.lng     write the captions of TEXT as the language file FILE.lng\n"
    "  -h, --help               show this help and exit\n"
    "  -v, --version            show the version and exit\n";

// Help and version are asked for: they go to standard output, and a text that cannot be
// written there is a failure, not a success.
int printRequested(const std::string& text)
{
    std::cout << text << std::flush;
    if (std::cout)
        return 0;
    std::cerr << "quorvelin5200-lng: cannot write to standard output\n";
    return 1;
}

std::string readText(const std::string& path)
{
    // As UTF-8, which on Windows the narrow name would not be.
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int toText(const std::string& lngPath, const std::string& textPath)
{
    const std::vector<core::TLanguageRecord> records = core::readLanguageRecords(lngPath);
    if (records.empty())
        throw std::runtime_error(lngPath + " holds no whole language record");
    const std::string text = core::languageText(records);
    if (textPath.empty()) {
        std::cout << text << std::flush;
        return std::cout ? 0 : 1;
    }
    core::replaceFileContents(textPath, text.data(), text.size());
    return 0;
}

int toLng(const std::string& textPath, const std::string& lngPath)
{
    std::vector<core::TLanguageRecord> records;
    try {
        records = core::languageRecordsFromText(readText(textPath));
    } catch (const core::LanguageTextError& error) {
        throw std::runtime_error(textPath + ": " + error.what());
    }
    core::replaceFileContents(lngPath, records.data(), records.size() * sizeof(records[0]));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args = core::programArguments(argc, argv);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h"))
        return printRequested(std::string(kUsage) + kHelp);
    if (args.size() == 1 && (args[0] == "--version" || args[0] == "-v"))
        return printRequested(std::string("quorvelin5200-lng ") + core::kVersion + "\n");
    try {
        if (args.size() >= 2 && args.size() <= 3 && args[0] == "to-text")
            return toText(args[1], args.size() == 3 ? args[2] : std::string());
        if (args.size() == 3 && args[0] == "to-lng")
            return toLng(args[1], args[2]);
    } catch (const core::IoError& error) {
        std::cerr << "quorvelin5200-lng: " << error.what() << " (" << error.code() << ")\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "quorvelin5200-lng: " << error.what() << "\n";
        return 1;
    }
    std::cerr << kUsage;
    return 2;
}
