// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/user/TrustedPrograms.h"

#include "core/records/HexDigit.h"

#include <stdexcept>

namespace core {
namespace {

constexpr char kPassedOver[] = "use-other";
constexpr int kVersion = 2; // the records of programs passed over
constexpr int kTrustsOnlyVersion = 1;

} // namespace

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
    : file_(userFolder, "trusted-programs", kVersion)
{}

void TrustedPrograms::load()
{
    std::map<std::string, Answer> read;
    const bool whole = file_.read([&](StoreRecord& record) {
        if ((record.size() != 2 && record.size() != 3) || record[1].empty())
            return false;
        const bool passedOver = record.size() == 3;
        if (passedOver && record[2] != kPassedOver)
            return false;
        std::string digest = normalSha256(record[0]);
        if (digest.empty())
            return false;
        read[std::move(record[1])] = {std::move(digest), passedOver};
        return true;
    });
    digests_ = whole ? std::move(read) : std::map<std::string, Answer>();
    changed_ = false;
}

bool TrustedPrograms::isTrusted(const std::string& path, const std::string& sha256) const
{
    const auto found = digests_.find(path);
    return found != digests_.end() && !found->second.passedOver &&
           found->second.digest == normalSha256(sha256);
}

bool TrustedPrograms::isPassedOver(const std::string& path, const std::string& sha256) const
{
    const auto found = digests_.find(path);
    return found != digests_.end() && found->second.passedOver &&
           found->second.digest == normalSha256(sha256);
}

bool TrustedPrograms::wasTrusted(const std::string& path) const
{
    const auto found = digests_.find(path);
    return found != digests_.end() && !found->second.passedOver;
}

void TrustedPrograms::trust(const std::string& path, const std::string& sha256)
{
    keep(path, sha256, false);
}

void TrustedPrograms::passOver(const std::string& path, const std::string& sha256)
{
    keep(path, sha256, true);
}

void TrustedPrograms::keep(const std::string& path, const std::string& sha256, bool passedOver)
{
    if (path.empty())
        throw std::invalid_argument("no program to trust");
    std::string digest = normalSha256(sha256);
    if (digest.empty())
        throw std::invalid_argument("not a SHA-256 digest: " + sha256);
    Answer answer{std::move(digest), passedOver};
    Answer& kept = digests_[path];
    changed_ = changed_ || kept != answer;
    kept = std::move(answer);
}

void TrustedPrograms::save()
{
    if (!changed_)
        return;
    std::vector<StoreRecord> records;
    records.reserve(digests_.size());
    bool anyPassedOver = false;
    for (const auto& [path, answer] : digests_) {
        anyPassedOver = anyPassedOver || answer.passedOver;
        if (answer.passedOver)
            records.push_back({answer.digest, path, kPassedOver});
        else
            records.push_back({answer.digest, path});
    }
    // Trusts alone are what version 1 holds: a launcher that knows no "use-other" keeps them.
    file_.write(records, anyPassedOver ? kVersion : kTrustsOnlyVersion);
    changed_ = false;
}

} // namespace core
