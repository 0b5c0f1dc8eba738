// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: the command lines as the system itself reads them, and real processes started
// with hostile arguments.
#include "core/launch/WindowsCommandLine.h"
#include "core/launch/WindowsProcess.h"
#include "core/text/WideText.h"

#include "HostileArguments.h"
#include "support/TempDir.h"
#include "support/WindowsSystemText.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <windows.h>

#include <shellapi.h>

namespace {

using testsupport::kHostileArguments;
using testsupport::TempDir;
using Arguments = std::vector<std::string>;

std::vector<std::string> systemSplit(const std::string& line)
{
    int count = 0;
    wchar_t** argv = ::CommandLineToArgvW(core::widen(line).c_str(), &count);
    std::vector<std::string> args;
    for (int i = 0; argv != nullptr && i < count; ++i)
        args.push_back(core::narrow(argv[i]));
    ::LocalFree(argv);
    return args;
}

bool runningUnderWine()
{
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The argument echo helpers are built beside this test program; argv_echo_ansi.exe has an ANSI
// main().
std::string echoProgram(const char* name = "argv_echo.exe")
{
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return (std::filesystem::path(std::wstring(path, length)).parent_path() / name).u8string();
}

struct Echoed
{
    std::string commandLine;
    Arguments arguments;    // as CommandLineToArgvW splits the line
    Arguments crtArguments; // as the C runtime splits it for main
};

Arguments splitAtNul(const std::string& bytes)
{
    Arguments texts;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
        texts.push_back(bytes.substr(start, end - start));
    return texts;
}

Echoed readEchoed(const std::string& output);

// Starts program with arguments and returns what the echo helper behind it received.
Echoed runEcho(const std::string& program, const Arguments& arguments, const TempDir& dir)
{
    const std::string output = dir.file("echoed.txt");
    std::filesystem::remove(std::filesystem::u8path(output));
    std::filesystem::remove(std::filesystem::u8path(output + ".crt"));
    ::SetEnvironmentVariableW(L"QUORVELIN_ARGV_ECHO", core::widen(output).c_str());
    const core::StartedProcess process = core::startProcess(program, arguments);
    const auto exitCode = process.wait(60000);
    EXPECT_EQ(exitCode, 0ul) << "the helper did not finish cleanly";
    return readEchoed(output);
}

Echoed readEchoed(const std::string& output)
{
    Arguments texts = splitAtNul(testsupport::readFile(output));
    Echoed echoed;
    if (!texts.empty()) {
        echoed.commandLine = texts.front();
        echoed.arguments.assign(texts.begin() + 1, texts.end());
    }
    echoed.crtArguments = splitAtNul(testsupport::readFile(output + ".crt"));
    return echoed;
}

TEST(WindowsCommandLine, TheSystemSplitsItBackExactly)
{
    const std::string line = core::windowsCommandLine("C:\\emu\\5200.exe", kHostileArguments);
    Arguments expected{"C:\\emu\\5200.exe"};
    expected.insert(expected.end(), kHostileArguments.begin(), kHostileArguments.end());
    EXPECT_EQ(systemSplit(line), expected) << line;
}

TEST(WindowsLaunch, HostileRomPathsReachTheProgramExactly)
{
    TempDir dir;
    for (const std::string& rom : kHostileArguments) {
        const Echoed echoed = runEcho(echoProgram(), {rom, "-control=key", "-pengo"}, dir);
        EXPECT_EQ(echoed.arguments, (Arguments{rom, "-control=key", "-pengo"}))
            << "command line: " << echoed.commandLine;
        EXPECT_EQ(echoed.crtArguments, echoed.arguments) << "command line: " << echoed.commandLine;
    }
}

// An emulator with an ANSI main() reads the line as the system converts it, with best fit: a
// full-width quote (U+FF02) in a ROM's name becomes '"', and the name falls apart into options.
TEST(WindowsLaunch, ANameTheAnsiCodePageWouldSplitIsRefused)
{
    if (::GetACP() != 1252)
        GTEST_SKIP() << "the case is one of code page 1252; this system's is " << ::GetACP();
    TempDir dir;
    const std::string rom = dir.path() + "\\a\xEF\xBC\x82 -debug.bin";
    const std::string ansiEcho = echoProgram("argv_echo_ansi.exe");
    const std::string output = dir.file("echoed.txt");
    ::SetEnvironmentVariableW(L"QUORVELIN_ARGV_ECHO", core::widen(output).c_str());

    // Started anyway, the emulator is not given the file. Windows' C runtime splits the converted
    // line at the new quote ("...\\a", then "-debug.bin -pengo"); wine's converts each argument
    // after splitting the wide line, so there the name arrives with a quote in it.
    const core::StartedProcess pasted =
        core::startWithCommandLine(ansiEcho, core::windowsCommandLine(ansiEcho, {rom, "-pengo"}));
    ASSERT_EQ(pasted.wait(60000), 0ul);
    const Arguments received = readEchoed(output).crtArguments;
    ASSERT_FALSE(received.empty());
    EXPECT_NE(received, (Arguments{rom, "-pengo"}));
    EXPECT_TRUE(received.front() == dir.path() + "\\a" ||
                received.front() == dir.path() + "\\a\" -debug.bin")
        << received.front();

    try {
        core::startProcess(ansiEcho, {rom, "-pengo"});
        FAIL() << "started";
    } catch (const core::UnsafeArgument& error) {
        EXPECT_NE(std::string(error.what()).find(rom), std::string::npos) << error.what();
    }
    // A letter the code page lacks but that splits nothing still starts the emulator.
    const std::string accented = dir.path() + "\\\xC5\x91 x.bin";
    const Echoed echoed = runEcho(ansiEcho, {accented, "-pengo"}, dir);
    EXPECT_EQ(echoed.crtArguments, (Arguments{dir.path() + "\\o x.bin", "-pengo"}));
}

// CreateProcessW takes 32,767 characters with its NUL and cmd.exe runs 8,191; a longer line would
// start nothing, or a cut line. It is refused, saying why; one within the limit arrives whole.
TEST(WindowsLaunch, ALineLongerThanTheSystemTakesIsRefused)
{
    TempDir dir;
    const std::string longRom = "C:\\" + std::string(30000, 'r') + ".bin";
    EXPECT_EQ(runEcho(echoProgram(), {longRom}, dir).arguments, Arguments{longRom});
    try {
        core::startProcess(echoProgram(), {longRom, std::string(3000, 'x')});
        FAIL() << "started";
    } catch (const core::UnsafeArgument& error) {
        EXPECT_NE(std::string(error.what()).find("Windows takes at most 32766"), std::string::npos)
            << error.what();
    }
    const std::string wrapper = dir.write("5200.bat", "@\"" + echoProgram() + "\" %*\r\n");
    const std::string batchRom = "C:\\" + std::string(7000, 'r') + ".bin";
    EXPECT_EQ(runEcho(wrapper, {batchRom}, dir).arguments, Arguments{batchRom});
    try {
        core::startProcess(wrapper, {batchRom, std::string(1200, 'x')});
        FAIL() << "started";
    } catch (const core::UnsafeArgument& error) {
        EXPECT_NE(std::string(error.what()).find("the command interpreter takes at most 8191"),
                  std::string::npos)
            << error.what();
    }
}

TEST(WindowsLaunch, AProgramThatCannotBeStartedIsReportedInTheSystemsWords)
{
    TempDir dir;
    const struct
    {
        std::string program;
        DWORD error;
    } cases[] = {
        {dir.file("missing.exe"), ERROR_FILE_NOT_FOUND},
        {dir.write("5200.exe", "not a program"), ERROR_BAD_EXE_FORMAT},
    };
    for (const auto& c : cases) {
        try {
            core::startProcess(c.program, {});
            ADD_FAILURE() << c.program << " started";
        } catch (const core::ProgramNotStarted& error) {
            EXPECT_EQ(error.error(), c.error);
            // The system's text alone, with the file in place of its "%1", readable as UTF-8:
            // the caller puts it into a sentence of its own.
            EXPECT_EQ(error.reason(),
                      testsupport::systemsOwnText(c.error, core::widen(c.program).c_str()));
            EXPECT_EQ(error.reason().find('%'), std::string::npos) << error.reason();
            EXPECT_EQ(std::string(error.what()),
                      "cannot start " + c.program + ": " + error.reason());
        }
    }
}

} // namespace

// ROM paths that Windows file names allow, with what the interpreter reads specially.
const Arguments kBatchSafeNames{
    "C:\\My ROMs\\Pac Man.bin",
    "C:\\ROMS\\",
    "x^y.bin",
    "a & calc.bin",
    "(paren) [bracket] {brace}.bin",
    "!x! ; , = .bin",
    "Joystick anal\xC3\xB3gico \xE2\x82\xAC.bin",
    "",
    "-pengo",
};

TEST(WindowsBatchLaunch, NamesReachTheProgramBehindTheWrapper)
{
    TempDir dir;
    const std::string wrapper = dir.write("5200.bat", "@\"" + echoProgram() + "\" %*\r\n");
    for (const std::string& rom : kBatchSafeNames) {
        const Echoed echoed = runEcho(wrapper, {rom, "-mouse=0"}, dir);
        EXPECT_EQ(echoed.arguments, (Arguments{rom, "-mouse=0"}))
            << "command line: " << echoed.commandLine;
        EXPECT_EQ(echoed.crtArguments, echoed.arguments) << "command line: " << echoed.commandLine;
    }
}

// Names with percent signs: what the interpreter would read as a variable or an argument.
const Arguments kPercentNames{"100% & done.bin", "%PATH%.bin", "%cd%", "%%", "%~1", "50%|x^<y>"};

// Windows opens "5200.bat " and "5200.bat." as 5200.bat: started as a batch file, through the
// defused interpreter line, not as a program.
TEST(WindowsBatchLaunch, ABatchFileIsOneWhateverDotsAndBlanksEndItsName)
{
    TempDir dir;
    const std::string wrapper = dir.write("5200.bat", "@\"" + echoProgram() + "\" %*\r\n");
    for (const std::string& name : {wrapper + " ", wrapper + ".", wrapper + " . "}) {
        const Echoed echoed = runEcho(name, {"a & b.bin", "say \"hi\"", "-mouse=0"}, dir);
        EXPECT_EQ(echoed.arguments, (Arguments{"a & b.bin", "say \"hi\"", "-mouse=0"}))
            << "\"" << name << "\", command line: " << echoed.commandLine;
    }
}

// The interpreter expands %NAME% in the script's own path: 5200.bat in a folder named
// "%QUORVELIN_FOLDER%" must run, not the one of the folder that the variable names.
TEST(WindowsBatchLaunch, APercentInTheScriptsFolderIsNotExpanded)
{
    TempDir dir;
    std::filesystem::create_directory(std::filesystem::u8path(dir.file("other")));
    std::filesystem::create_directory(std::filesystem::u8path(dir.file("%QUORVELIN_FOLDER%")));
    ::SetEnvironmentVariableW(L"QUORVELIN_FOLDER", L"other");
    const std::string marker = dir.file("marker");
    dir.write("other\\5200.bat", "@echo x>\"" + marker + "\"\r\n");
    const std::string wrapper =
        dir.write("%QUORVELIN_FOLDER%\\5200.bat", "@\"" + echoProgram() + "\" %*\r\n");

    // The path pasted in as it is runs the other script: the check can see the fault.
    const core::StartedProcess pasted = core::startWithCommandLine(
        core::commandInterpreter(), "cmd.exe /d /c \"\"" + wrapper + "\" -pengo\"");
    ASSERT_EQ(pasted.wait(60000), 0ul);
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::u8path(marker)));
    std::filesystem::remove(std::filesystem::u8path(marker));

    const Echoed echoed = runEcho(wrapper, {"-pengo"}, dir);
    EXPECT_EQ(echoed.arguments, Arguments{"-pengo"}) << "command line: " << echoed.commandLine;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(marker)));
    ::SetEnvironmentVariableW(L"QUORVELIN_FOLDER", nullptr);
}

// Percent signs reach the program on Windows. Wine's cmd (8.0) expands %...% a second time in
// the text that %* and %1 put into a batch line, so there a lone % is dropped and %PATH% becomes
// the search path: that part is shown on Windows only. The same names through the same escaping,
// without a batch file's second reading, are shown everywhere (TheInterpreterReadsEveryArgument
// Back).
TEST(WindowsBatchLaunch, PercentSignsReachTheProgramBehindTheWrapper)
{
    if (runningUnderWine())
        GTEST_SKIP() << "wine's cmd expands variables inside a batch file's arguments again";
    TempDir dir;
    const std::string wrapper = dir.write("5200.bat", "@\"" + echoProgram() + "\" %*\r\n");
    for (const std::string& rom : kPercentNames) {
        const Echoed echoed = runEcho(wrapper, {rom}, dir);
        EXPECT_EQ(echoed.arguments, (Arguments{rom})) << "command line: " << echoed.commandLine;
    }
}

// The interpreter's own reading of the line, whatever a batch file then does with it: with the
// echo helper in the script's place, cmd.exe runs it on the line it has read, so every argument
// (% included) comes back as it was.
TEST(WindowsBatchLaunch, TheInterpreterReadsEveryArgumentBack)
{
    TempDir dir;
    Arguments names = kBatchSafeNames;
    names.insert(names.end(), kPercentNames.begin(), kPercentNames.end());
    const std::string line = "cmd.exe " + core::batchCommandLine(echoProgram(), names);
    const std::string output = dir.file("echoed.txt");
    ::SetEnvironmentVariableW(L"QUORVELIN_ARGV_ECHO", core::widen(output).c_str());
    const core::StartedProcess process =
        core::startWithCommandLine(core::commandInterpreter(), line);
    ASSERT_EQ(process.wait(60000), 0ul) << line;
    const Echoed echoed = readEchoed(output);
    EXPECT_EQ(echoed.arguments, names) << line;
    EXPECT_EQ(echoed.crtArguments, names) << line;
}

// Arguments that try to end the quoting and run a command of their own: none may create the
// marker file.
TEST(WindowsBatchLaunch, NoArgumentRunsACommand)
{
    TempDir dir;
    const std::string wrapper = dir.write("5200.bat", "@\"" + echoProgram() + "\" %*\r\n");
    const std::string marker = dir.file("marker");
    const std::string make = "echo x>\"" + marker + "\"";
    const Arguments attacks{
        "\" & " + make + " & \"", "\"\" & " + make, "x\" | " + make + " | \"",
        "^\" & " + make,          "\\\" & " + make, "%cd:~,%\" & " + make + " & \"",
    };
    // Pasted in unescaped, the first attack does make the marker: the check can see a command.
    const core::StartedProcess pasted = core::startWithCommandLine(
        core::commandInterpreter(), "cmd.exe /d /c \"\"" + wrapper + "\" \"" + attacks[0] + "\"\"");
    ASSERT_EQ(pasted.wait(60000), 0ul);
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::u8path(marker)));
    std::filesystem::remove(std::filesystem::u8path(marker));

    for (const std::string& attack : attacks) {
        runEcho(wrapper, {attack}, dir);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(marker))) << attack;
        std::filesystem::remove(std::filesystem::u8path(marker));
    }
}
