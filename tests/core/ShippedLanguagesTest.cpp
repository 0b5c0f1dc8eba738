// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/ShippedLanguages.h"

#include "core/files/PathNames.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using testsupport::TempDir;

// A program folder laid out as installed (PREFIX/bin beside PREFIX/share) or as built (the
// languages folder beside the program).
struct Layout
{
    TempDir root;
    std::string bin = root.file("bin");
    std::string installed = root.file("share/quorvelin5200/languages");
    std::string built = root.file("bin/languages");

    Layout() { std::filesystem::create_directories(bin); }
    void add(const std::string& folder, const std::string& name) const
    {
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/" + name) << "x";
    }
};

TEST(ShippedLanguages, InstalledOnesLeaveOutWhatTheStartDirectoryHas)
{
    Layout layout;
    for (const char* name : {"Portuguese.lng", "English.lng", "German.lng", "notes.txt"})
        layout.add(layout.installed, name);
    const std::string real = std::filesystem::canonical(layout.installed).string();

    EXPECT_EQ(core::shippedLanguages(layout.bin, {}),
              (std::vector<std::string>{core::joinPath(real, "English.lng"),
                                        core::joinPath(real, "German.lng"),
                                        core::joinPath(real, "Portuguese.lng")}));
    // The start directory's English.lng shadows the shipped one; a name differing in case
    // is another file.
    EXPECT_EQ(core::shippedLanguages(layout.bin, {"English.lng", "german.lng", "Mine.lng"}),
              (std::vector<std::string>{core::joinPath(real, "German.lng"),
                                        core::joinPath(real, "Portuguese.lng")}));
}

TEST(ShippedLanguages, BuildTreeWhenNotInstalledAndNothingWhenNeither)
{
    Layout layout;
    EXPECT_TRUE(core::shippedLanguages(layout.bin, {}).empty());
    layout.add(layout.built, "English.lng");
    const std::string built = std::filesystem::canonical(layout.built).string();
    EXPECT_EQ(core::shippedLanguages(layout.bin, {}),
              std::vector<std::string>{core::joinPath(built, "English.lng")});
    // An installed folder is the one used when both are there.
    layout.add(layout.installed, "Portuguese.lng");
    const std::string installed = std::filesystem::canonical(layout.installed).string();
    EXPECT_EQ(core::shippedLanguages(layout.bin, {}),
              std::vector<std::string>{core::joinPath(installed, "Portuguese.lng")});
}

TEST(ShippedLanguages, OneByItsNameFromTheFolderInUse)
{
    Layout layout;
    EXPECT_EQ(core::shippedLanguage(layout.bin, "German.lng"), std::nullopt);
    layout.add(layout.built, "German.lng");
    layout.add(layout.installed, "English.lng");
    const std::string installed = std::filesystem::canonical(layout.installed).string();
    EXPECT_EQ(core::shippedLanguage(layout.bin, "English.lng"),
              core::joinPath(installed, "English.lng"));
    // The build tree's German is not used beside an installed folder, and a name is exact.
    EXPECT_EQ(core::shippedLanguage(layout.bin, "German.lng"), std::nullopt);
    EXPECT_EQ(core::shippedLanguage(layout.bin, "english.lng"), std::nullopt);
}

TEST(ShippedLanguages, TranslationsAreLookedForWhereTheLanguagesAre)
{
    const std::vector<std::string> languages = core::shippedLanguageDirectories("/opt/q/bin");
    const std::vector<std::string> translations = core::shippedTranslationDirectories("/opt/q/bin");
    ASSERT_EQ(translations.size(), languages.size());
    for (std::size_t i = 0; i < languages.size(); ++i)
        EXPECT_EQ(translations[i],
                  core::joinPath(core::splitPath(languages[i]).directory, "translations"));
    EXPECT_EQ(translations.back(), core::joinPath("/opt/q/bin", "translations"));
}

// The package puts the programs in PREFIX/games, as Debian keeps games and their front-ends;
// ~/.local gets them in bin. Both are beside share.
TEST(ShippedLanguages, FoundFromGamesAsFromBin)
{
    Layout layout;
    layout.add(layout.installed, "English.lng");
    const std::string installed = std::filesystem::canonical(layout.installed).string();
    for (const char* folder : {"bin", "games"}) {
        const std::string program = layout.root.file(folder);
        std::filesystem::create_directories(program);
        EXPECT_EQ(core::shippedLanguages(program, {}),
                  std::vector<std::string>{core::joinPath(installed, "English.lng")})
            << folder;
    }
}

} // namespace
