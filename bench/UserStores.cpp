// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserStores.h"

#include "core/user/GameOptions.h"
#include "core/user/TrustedPrograms.h"

#include <filesystem>

namespace bench {

void writeLongUseStores(const std::string& userFolder, const std::string& romFolder)
{
    constexpr int kGames = 1000;
    constexpr int kTrusted = 100;
    core::OptionValues options;
    options.controlIndex = 3;
    options.ticked[0] = true;
    options.mouse = "77";
    options.frame = "1";
    options.top = "24";

    core::GameOptions games(userFolder);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(romFolder)) {
        if (kept == kGames)
            break;
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.size() > 4 && name.compare(name.size() - 4, 4, ".txt"))
            games.keep(romFolder, name, options), ++kept;
    }
    for (; kept < kGames; ++kept)
        games.keep("/home/player/roms/pack " + std::to_string(kept % 40),
                   "Game " + std::to_string(kept) + ".bin", options);
    games.save();

    core::TrustedPrograms trusted(userFolder);
    for (int i = 0; i < kTrusted; ++i)
        trusted.trust("/home/player/roms/pack " + std::to_string(i) + "/5200",
                      std::string(64, "0123456789abcdef"[i % 16]));
    trusted.save();
}

} // namespace bench
