// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace testsupport {
namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

} // namespace

TempDir::TempDir()
{
#ifdef _WIN32
    // No mkdtemp: a random name, made exclusively by create_directory.
    std::random_device seed;
    std::mt19937 random(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        const std::filesystem::path candidate =
            base / ("quorvelin-" + std::to_string(random() % 1000000000u));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error))
            path_ = candidate.u8string();
    }
    if (path_.empty())
        throw std::runtime_error("cannot create a temporary directory");
#else
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvelin-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary directory");
    path_ = pattern;
#endif
}

TempDir::~TempDir()
{
    std::error_code error;
    // Tests may take write bits away; give them back so everything can be removed. On Windows
    // a read-only file cannot be removed either.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
#ifdef _WIN32
        if (!it->is_symlink(error))
#else
        if (it->is_directory(error) && !it->is_symlink(error))
#endif
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, error);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

std::string TempDir::file(const std::string& name) const
{
    return path_ + kSeparator + name;
}

std::string TempDir::write(const std::string& name, const std::string& bytes, bool executable) const
{
    const std::string path = file(name);
    std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write test file " + path);
    if (executable)
        std::filesystem::permissions(std::filesystem::u8path(path),
                                     std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    return path;
}

void blockSaving(const std::string& path)
{
    const std::filesystem::path file = std::filesystem::u8path(path);
#ifdef _WIN32
    std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
#else
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
#endif
}

std::string readFile(const std::string& path)
{
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

CurrentDirectory::CurrentDirectory(const std::string& path)
    : previous_(std::filesystem::current_path().string())
{
    std::filesystem::current_path(path);
}

CurrentDirectory::~CurrentDirectory()
{
    std::error_code error;
    std::filesystem::current_path(previous_, error);
}

} // namespace testsupport
