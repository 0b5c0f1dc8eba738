// Windows only: the command lines as the system itself reads them, and real processes started
// with hostile arguments.
#include "core/WideText.h"
#include "core/launch/WindowsCommandLine.h"
#include "core/launch/WindowsProcess.h"

#include "HostileArguments.h"
#include "support/TempDir.h"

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

// The argument echo helper is built beside this test program.
std::string echoProgram()
{
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return (std::filesystem::path(std::wstring(path, length)).parent_path() / "argv_echo.exe")
        .u8string();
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

TEST(WindowsLaunch, AProgramThatCannotBeStartedIsReported)
{
    TempDir dir;
    EXPECT_THROW(core::startProcess(dir.file("missing.exe"), {}), std::runtime_error);
    const std::string notAProgram = dir.write("5200.exe", "not a program");
    EXPECT_THROW(core::startProcess(notAProgram, {}), std::runtime_error);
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
