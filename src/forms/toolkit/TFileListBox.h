// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/known/KnownCartridge.h"

#include <QElapsedTimer>
#include <QListView>

#include <string>
#include <vector>

namespace forms {

class FileListModel;

// A list of the plain files of one directory that match a mask. The directory is the current
// one when the list is created; the list fills itself when first shown and again on reread().
class TFileListBox : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QString fileMask READ fileMask WRITE setFileMask)
    Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)
    Q_PROPERTY(QString emptyText READ emptyText WRITE setEmptyText)
public:
    explicit TFileListBox(QWidget* parent = nullptr);

    QString fileMask() const;
    void setFileMask(const QString& mask);
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

    // What an empty list shows inside itself, wrapped to its width, and its accessible description
    // while it is empty; none when empty.
    QString emptyText() const { return emptyText_; }
    void setEmptyText(const QString& text);

    // Lists another folder from the next reread() on.
    void setDirectory(const std::string& directory) { directory_ = directory; }
    void reread();
    // Reads the folder again; the selected name stays selected when it is still listed.
    void rereadKeepingSelection();
    // Shows the rows of these names (from the list's own folder, sorted) in bold, with why as
    // their tooltip: a mark that reads the same in every style and colour scheme. Kept over a
    // reread until set again.
    void setMarkedNames(std::vector<std::string> names, const QString& why);
    bool isMarked(int row) const;
    // Adds files of other folders after the listed ones, shown by name; selectedPath() gives
    // their full path. The next reread() drops them.
    void appendPaths(const std::vector<std::string>& paths);
    // The names listed from the list's own folder.
    std::vector<std::string> ownNames() const;
    int count() const;
    int itemIndex() const; // -1 when nothing is selected
    void setItemIndex(int index);
    // Selects the row of name (from the list's own folder), filling the list first when it has
    // not been yet, and scrolls to it; false when the name is not listed.
    bool selectName(const std::string& name);
    // Directory + separator + name of the selected entry, as bytes; empty when none is selected.
    std::string selectedPath() const;
    const std::string& directory() const { return directory_; }

    // What the list of known cartridges says of the images of the list's own folder, by name.
    // Kept over a reread until set again.
    void setKnownCartridges(core::KnownCartridges known);
    const core::KnownCartridges& knownCartridges() const { return known_; }
    // The known cartridge of a row, or of the selected row; nothing for a game not known.
    const core::KnownCartridge* knownCartridgeAt(int row) const;
    const core::KnownCartridge* selectedKnownCartridge() const;

    // Known games show their titles, and the list is sorted by what it shows, unless file names
    // are asked for. The selected file stays selected and in view as rows move.
    void setShowFileNames(bool show);
    bool showsFileNames() const;
    // Shows only the files whose shown text or file name contains text, without regard to case
    // or accents (see searchText()); kept over a reread. noMatchText is what the list says when
    // nothing matches.
    void setFilter(const QString& text);
    const QString& filter() const { return filter_; }
    void setNoMatchText(const QString& text);

signals:
    // A double-click anywhere in the list, on a row or not, or Return or Enter while the list has
    // the focus; it acts on the selected row.
    void dblClick();
    // setKnownCartridges() gave the list what is known of its images.
    void knownCartridgesChanged();
    // Letters typed into the list that start no shown row: where a search goes on with them.
    void typedPastStarts(const QString& typed);
    // selectName() showed a file that the filter had hidden, the filter now empty.
    void filterCleared();
    // reread() listed the folder (another one, or the same again).
    void namesListed();

protected:
    // The user moves the selection but never clears it; only reread() and the program do.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void describeEmptiness();
    QString emptinessText() const;
    // Letters typed for the list's own search by starts; true when they were handed on.
    bool typedPast(const QKeyEvent* event);

    FileListModel* model_;
    std::string directory_;
    std::string mask_ = "*";
    QString emptyText_;
    std::vector<std::string> marked_;
    core::KnownCartridges known_;
    QString markWhy_;
    int itemHeight_ = 13;
    bool filled_ = false;
    QString filter_;
    QString noMatchText_;
    QString typed_;
    QElapsedTimer lastTyped_;
};

} // namespace forms
