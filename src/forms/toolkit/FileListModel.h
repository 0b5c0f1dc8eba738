// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/NameList.h"
#include "core/known/KnownCartridge.h"

#include <QAbstractListModel>
#include <QFont>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// File names kept as the file system's bytes, decoded only for display, so a name that is not
// valid in the locale's encoding still reaches the emulator unchanged.
//
// A known game shows its title unless file names are asked for; the rows of the list's own
// folder are then sorted by what they show, and a filter shows only the rows whose shown text or
// file name contains it. Rows are the shown ones: name(), appendedPath() and the others answer
// for the file a row shows now.
class FileListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // The year of a known game's row, shown after its title; empty otherwise.
    static constexpr int YearRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    // The files of the list's own folder, by name; files appended before are dropped.
    void setNames(core::NameList names);
    // Files of other folders, after the names: shown by file name, chosen by full path.
    void appendPaths(const std::vector<std::string>& paths);
    std::string_view name(int row) const;
    // The full path of an appended row; empty for a row of the list's own folder.
    std::string appendedPath(int row) const;
    void setItemHeight(int height) { itemHeight_ = height; }
    // Rows of the list's own folder whose names are in marked (sorted) are shown in markFont,
    // with why as their tooltip and accessible description.
    void setMarks(std::vector<std::string> marked, const QFont& markFont, const QString& why);
    bool isMarked(int row) const;

    // What is known of the own folder's files (owned by the caller, kept alive until set again).
    void setKnown(const core::KnownCartridges* known);
    // The known game a row shows; nothing for a file not known or an appended one.
    const core::KnownCartridge* knownAt(int row) const;
    // A known row shows its title unless file names are shown.
    void setShowFileNames(bool show);
    bool showsFileNames() const { return showFileNames_; }
    bool showsTitleAt(int row) const;
    // Shows only the rows whose shown text or file name contains text, without regard to case
    // or accents; an empty text shows every row.
    void setFilter(const QString& text);
    bool isFiltered() const { return !needle_.isEmpty(); }
    // Whether some shown row's text starts with typed, without regard to case.
    bool anyRowStartsWith(const QString& typed) const;

    // Every name of the list's own folder, shown or not.
    std::vector<std::string> ownNames() const;
    // The row showing name of the list's own folder; -1 when it is not shown, and listed sets
    // whether it is listed at all.
    int rowOfOwnName(std::string_view name, bool* listed = nullptr) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::size_t sourceCount() const { return names_.size() + appended_.size(); }
    std::size_t source(int row) const
    {
        return mapped_ ? rows_[std::size_t(row)] : std::size_t(row);
    }
    std::string_view sourceName(std::size_t source) const;
    const core::KnownCartridge* knownOf(std::size_t source) const;
    QString shownText(std::size_t source) const;
    // Rows in their order and filter again; a filter that only narrows looks at shown rows.
    void arrange(bool narrowing);
    // arrange(), told to the views as a change of layout, which keeps their selection.
    void rearrange(bool narrowing);
    void findKnown();
    // What shown text depends on changed: the sorted order and the filter's texts go.
    void forgetArrangement();
    void makeKeys();
    QStringView keyOf(std::size_t source) const;

    core::NameList names_;
    std::vector<std::string> appended_;      // full paths of the rows after names_
    std::vector<std::string> appendedNames_; // their file names, as shown
    int itemHeight_ = 13;
    std::vector<std::string> marked_; // sorted
    QFont markFont_;
    QString markWhy_;

    const core::KnownCartridges* known_ = nullptr;
    std::vector<const core::KnownCartridge*> knownOf_; // by own row; empty when none is known
    bool showFileNames_ = false;
    QString needle_; // the filter, as searchText() made it
    // Each source row's searchText() back to back, made at the first filter after a change.
    QString keys_;
    std::vector<std::uint32_t> keyStarts_; // empty until made
    // The own rows sorted by what they show (titles shown only); empty when the listing's order
    // stands.
    std::vector<std::uint32_t> order_;
    bool mapped_ = false; // rows_ maps shown rows to source rows; else they are the same
    std::vector<std::uint32_t> rows_;
};

} // namespace forms
