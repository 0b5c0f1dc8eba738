#include "core/AtomicSave.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

using core::replaceFileContents;
using testsupport::CurrentDirectory;
using testsupport::readFile;
using testsupport::TempDir;

const std::string kOld(117, 'o');
const std::string kNew = std::string(116, 'n') + '\x01';

std::set<std::string> entries(const std::string& directory)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

void save(const std::string& name, const std::string& bytes)
{
    replaceFileContents(name, bytes.data(), bytes.size());
}

TEST(AtomicSave, ReplacesOrCreatesTheFileAndLeavesNothingElse)
{
    struct Case
    {
        const char* label;
        bool existing;
    };
    for (const Case& c : {Case{"new file", false}, Case{"existing file", true}}) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        CurrentDirectory cd(dir.path());
        if (c.existing)
            dir.write("Quorvelin5200.cfg", kOld + "tail");

        save("Quorvelin5200.cfg", kNew);

        EXPECT_EQ(readFile("Quorvelin5200.cfg"), kNew);
        EXPECT_EQ(entries("."), std::set<std::string>{"Quorvelin5200.cfg"});
    }
}

} // namespace
