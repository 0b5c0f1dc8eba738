// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/user/UserFile.h"

#include <map>
#include <string>

namespace core {

// The programs found in a ROM folder that the player allowed to run, or passed over for the other
// emulator ("Use ..."), kept per user. A program is known by its full path and the SHA-256 of its
// contents, so that a file replaced or changed since is asked about again. The digest is 64
// hexadecimal digits (the caller computes it); either letter case is taken, and it is kept in
// lower case. The file "trusted-programs" in the per-user folder holds one record per program:
// the digest, then the path, then for one passed over the word "use-other" (version 2; a version
// 1 file holds trusted programs alone, and is what is written while none is passed over).
class TrustedPrograms
{
public:
    explicit TrustedPrograms(const std::string& userFolder);

    // Reads the programs trusted before; none when there is no file (or it is set aside).
    void load();
    bool isTrusted(const std::string& path, const std::string& sha256) const;
    // Whether the file at path with these contents was passed over for the other emulator.
    bool isPassedOver(const std::string& path, const std::string& sha256) const;
    // Whether the file at path was trusted with any contents: one changed since then is told so.
    bool wasTrusted(const std::string& path) const;
    // Trusts the file at path with these contents, in place of any other contents trusted there
    // before. Throws std::invalid_argument for an empty path or a digest that is not 64
    // hexadecimal digits.
    void trust(const std::string& path, const std::string& sha256);
    // The same, for the answer that passes the file over: Play runs the other emulator.
    void passOver(const std::string& path, const std::string& sha256);
    std::size_t size() const { return digests_.size(); }
    // Writes the programs when they changed since they were read or last saved. Throws IoError
    // when the per-user folder cannot be written; the trust stays, and the next save tries again.
    void save();

private:
    struct Answer
    {
        std::string digest;
        bool passedOver = false;
        bool operator!=(const Answer& other) const
        {
            return digest != other.digest || passedOver != other.passedOver;
        }
    };
    void keep(const std::string& path, const std::string& sha256, bool passedOver);

    UserFile file_;
    std::map<std::string, Answer> digests_; // by path
    bool changed_ = false;
};

// sha256 in lower case, or empty when it is not 64 hexadecimal digits.
std::string normalSha256(const std::string& sha256);

} // namespace core
