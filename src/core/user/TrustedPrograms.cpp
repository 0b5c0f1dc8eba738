// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/TrustedPrograms.h"

#include "core/records/HexDigit.h"

#include <stdexcept>

namespace core {

std::string normalSha256(const std::string& sha256)
{
    constexpr std::size_t kDigits = 64;
    if (sha256.size() != kDigits)
        return {};
    std::string lower;
    lower.reserve(kDigits);
    for (const char c : sha256) {
        const int value = hexDigitValue(c);
        if (value < 0)
            return {};
        lower += "0123456789abcdef"[value];
    }
    return lower;
}

TrustedPrograms::TrustedPrograms(const std::string& userFolder)
    : file_(userFolder, "trusted-programs", 1)
{}

void TrustedPrograms::load()
{
    std::map<std::string, std::string> read;
    const bool whole = file_.read([&](StoreRecord& record) {
        if (record.size() != 2 || record[1].empty())
            return false;
        std::string digest = normalSha256(record[0]);
        if (digest.empty())
            return false;
        read[std::move(record[1])] = std::move(digest);
        return true;
    });
    digests_ = whole ? std::move(read) : std::map<std::string, std::string>();
    changed_ = false;
}

bool TrustedPrograms::isTrusted(const std::string& path, const std::string& sha256) const
{
    const auto found = digests_.find(path);
    return found != digests_.end() && found->second == normalSha256(sha256);
}

void TrustedPrograms::trust(const std::string& path, const std::string& sha256)
{
    if (path.empty())
        throw std::invalid_argument("no program to trust");
    std::string digest = normalSha256(sha256);
    if (digest.empty())
        throw std::invalid_argument("not a SHA-256 digest: " + sha256);
    std::string& kept = digests_[path];
    changed_ = changed_ || kept != digest;
    kept = std::move(digest);
}

void TrustedPrograms::save()
{
    if (!changed_)
        return;
    std::vector<StoreRecord> records;
    records.reserve(digests_.size());
    for (const auto& [path, digest] : digests_)
        records.push_back({digest, path});
    file_.write(records);
    changed_ = false;
}

} // namespace core
