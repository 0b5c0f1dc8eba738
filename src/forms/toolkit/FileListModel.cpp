// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/toolkit/FileListModel.h"

#include "core/files/PathNames.h"
#include "forms/platform/SystemText.h"
#include "forms/toolkit/SearchText.h"

#include <QSize>

#include <algorithm>
#include <numeric>

namespace forms {

void FileListModel::setNames(core::NameList names)
{
    beginResetModel();
    names_ = std::move(names);
    appended_.clear();
    appendedNames_.clear();
    findKnown();
    forgetArrangement();
    arrange(false);
    endResetModel();
}

void FileListModel::appendPaths(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return;
    if (mapped_) {
        // Shown rows are not the source's: the appended ones are sorted and filtered in.
        layoutAboutToBeChanged();
        for (const std::string& path : paths) {
            appendedNames_.push_back(core::splitPath(path).name);
            appended_.push_back(path);
        }
        keyStarts_.clear();
        rearrange(false);
        return;
    }
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + int(paths.size()) - 1);
    for (const std::string& path : paths) {
        appendedNames_.push_back(core::splitPath(path).name);
        appended_.push_back(path);
    }
    keyStarts_.clear();
    endInsertRows();
}

std::string_view FileListModel::sourceName(std::size_t source) const
{
    return source < names_.size() ? names_[source] : appendedNames_[source - names_.size()];
}

std::string_view FileListModel::name(int row) const
{
    return sourceName(source(row));
}

std::string FileListModel::appendedPath(int row) const
{
    const std::size_t index = source(row);
    return index >= names_.size() && index < sourceCount() ? appended_[index - names_.size()]
                                                           : std::string();
}

void FileListModel::setMarks(std::vector<std::string> marked, const QFont& markFont,
                             const QString& why)
{
    marked_ = std::move(marked);
    markFont_ = markFont;
    markWhy_ = why;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1),
                         {Qt::FontRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
}

bool FileListModel::isMarked(int row) const
{
    // Looked up as a row is drawn: a binary search, no file access.
    if (row < 0 || row >= rowCount())
        return false;
    const std::size_t index = source(row);
    return index < names_.size() &&
           std::binary_search(marked_.begin(), marked_.end(), names_[index]);
}

void FileListModel::findKnown()
{
    knownOf_.clear();
    if (!known_ || known_->empty())
        return;
    knownOf_.assign(names_.size(), nullptr);
    bool any = false;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const auto found = known_->find(std::string(names_[i]));
        if (found != known_->end()) {
            knownOf_[i] = &found->second;
            any = true;
        }
    }
    if (!any)
        knownOf_.clear();
}

void FileListModel::setKnown(const core::KnownCartridges* known)
{
    layoutAboutToBeChanged();
    known_ = known;
    findKnown();
    forgetArrangement();
    rearrange(false);
}

const core::KnownCartridge* FileListModel::knownOf(std::size_t source) const
{
    return source < knownOf_.size() ? knownOf_[source] : nullptr;
}

const core::KnownCartridge* FileListModel::knownAt(int row) const
{
    return row >= 0 && row < rowCount() ? knownOf(source(row)) : nullptr;
}

void FileListModel::setShowFileNames(bool show)
{
    if (show == showFileNames_)
        return;
    layoutAboutToBeChanged();
    showFileNames_ = show;
    forgetArrangement();
    rearrange(false);
}

bool FileListModel::showsTitleAt(int row) const
{
    return !showFileNames_ && knownAt(row) != nullptr;
}

QString FileListModel::shownText(std::size_t source) const
{
    const core::KnownCartridge* known = showFileNames_ ? nullptr : knownOf(source);
    return known ? QString::fromStdString(known->title) : fromSystemText(sourceName(source));
}

void FileListModel::setFilter(const QString& text)
{
    const QString needle = searchText(text);
    if (needle == needle_)
        return;
    // A longer text finds only what the shorter one found: only the shown rows are looked at.
    const bool narrowing = !needle_.isEmpty() && needle.contains(needle_);
    layoutAboutToBeChanged();
    needle_ = needle;
    rearrange(narrowing);
}

bool FileListModel::anyRowStartsWith(const QString& typed) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (shownText(source(row)).startsWith(typed, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::vector<std::string> FileListModel::ownNames() const
{
    return names_.strings();
}

int FileListModel::rowOfOwnName(std::string_view name, bool* listed) const
{
    std::size_t found = names_.size();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            found = i;
            break;
        }
    }
    if (listed)
        *listed = found < names_.size();
    if (found == names_.size())
        return -1;
    if (!mapped_)
        return int(found);
    const auto shown = std::find(rows_.begin(), rows_.end(), std::uint32_t(found));
    return shown == rows_.end() ? -1 : int(shown - rows_.begin());
}

void FileListModel::forgetArrangement()
{
    order_.clear();
    keyStarts_.clear();
}

void FileListModel::makeKeys()
{
    keys_.clear();
    keyStarts_.clear();
    keyStarts_.reserve(sourceCount() + 1);
    keyStarts_.push_back(0);
    for (std::size_t i = 0; i < sourceCount(); ++i) {
        // The file name is searched too where a title is shown; a line feed is never typed.
        if (const core::KnownCartridge* known = showFileNames_ ? nullptr : knownOf(i)) {
            keys_ += searchText(QString::fromStdString(known->title));
            keys_ += QLatin1Char('\n');
        }
        keys_ += searchTextOfName(sourceName(i));
        keyStarts_.push_back(std::uint32_t(keys_.size()));
    }
}

QStringView FileListModel::keyOf(std::size_t source) const
{
    return QStringView(keys_).mid(keyStarts_[source], keyStarts_[source + 1] - keyStarts_[source]);
}

void FileListModel::arrange(bool narrowing)
{
    const bool titles = !showFileNames_ && !knownOf_.empty();
    if (titles && order_.empty()) {
        order_.resize(names_.size());
        std::iota(order_.begin(), order_.end(), std::uint32_t(0));
        std::vector<QString> keys(names_.size());
        for (std::size_t i = 0; i < names_.size(); ++i)
            keys[i] = shownText(i).toCaseFolded();
        // Alike texts keep the listing's order.
        std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
            return QString::compare(keys[a], keys[b], Qt::CaseSensitive) < 0;
        });
    }
    if (!titles && needle_.isEmpty()) {
        mapped_ = false;
        rows_ = {};
        return;
    }
    if (!needle_.isEmpty() && keyStarts_.empty())
        makeKeys();
    const auto matches = [&](std::size_t source) {
        return needle_.isEmpty() || keyOf(source).contains(needle_);
    };
    if (narrowing && mapped_) {
        rows_.erase(std::remove_if(rows_.begin(), rows_.end(),
                                   [&](std::uint32_t source) { return !matches(source); }),
                    rows_.end());
        return;
    }
    rows_.clear();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::size_t own = titles ? order_[i] : i;
        if (matches(own))
            rows_.push_back(std::uint32_t(own));
    }
    // Files of other folders stay after the folder's own.
    for (std::size_t i = names_.size(); i < sourceCount(); ++i) {
        if (matches(i))
            rows_.push_back(std::uint32_t(i));
    }
    mapped_ = true;
}

void FileListModel::rearrange(bool narrowing)
{
    // The views' selection and current row follow the files they were on.
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> sources;
    sources.reserve(std::size_t(before.size()));
    for (const QModelIndex& index : before)
        sources.push_back(source(index.row()));
    arrange(narrowing);
    if (!before.isEmpty()) {
        std::vector<int> rowOf(sourceCount(), -1);
        for (int row = 0; row < rowCount(); ++row)
            rowOf[source(row)] = row;
        QModelIndexList after;
        after.reserve(before.size());
        for (const std::size_t source : sources)
            after << (rowOf[source] >= 0 ? index(rowOf[source]) : QModelIndex());
        changePersistentIndexList(before, after);
    }
    emit layoutChanged();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return mapped_ ? int(rows_.size()) : int(sourceCount());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t row = source(index.row());
    const core::KnownCartridge* known = showFileNames_ ? nullptr : knownOf(row);
    if (role == Qt::DisplayRole)
        return shownText(row);
    if (role == Qt::SizeHintRole)
        return QSize(0, itemHeight_);
    if (role == YearRole)
        return known ? QString::fromStdString(known->year) : QString();
    if (role == Qt::AccessibleTextRole && known)
        return known->year.empty() ? QString::fromStdString(known->title)
                                   : QString::fromStdString(known->title + ' ' + known->year);
    if (marked_.empty() || !isMarked(index.row()))
        return {};
    if (role == Qt::FontRole)
        return markFont_;
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)
        return markWhy_;
    return {};
}

} // namespace forms
