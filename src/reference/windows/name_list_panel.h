#pragma once

#include <QListWidget>
#include <QObject>
#include <QPoint>
#include <QString>

class QPushButton;
class QWidget;

// The list editing that the menu-variants and points-of-sale windows share: the
// buttons cAdd "+" and cDel "-" and a list box, placed in twips.
//   - Double click on a line: renameAsked(row) (row from 0).
//   - Releasing Delete or Backspace in the list while a line is selected, or cDel:
//     deleteAsked(row). Releasing Insert, or cAdd: addAsked(). Other keys: nothing.
//   - layout(): the list as wide as the window less 300 twips and as high as the
//     window less its top and 500 twips; a size that would not be above 0 is skipped.
class NameListPanel : public QObject {
    Q_OBJECT
public:
    // buttonsAt: the top-left corner of cAdd (cDel stands 480 twips to its right);
    // listTop: the list's top; both in twips, the list at the buttons' left.
    NameListPanel(QWidget* window, const QString& listName, QPoint buttonsAt, int listTop);

    QListWidget* list() const { return list_; }
    // The selected row, or −1.
    int selectedRow() const;
    void layout();

Q_SIGNALS:
    void renameAsked(int row);
    void deleteAsked(int row);
    void addAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deleteSelected();

    QWidget* window_;
    QPushButton* add_;
    QPushButton* del_;
    QListWidget* list_;
    int listTop_;
};
