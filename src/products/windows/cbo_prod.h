#pragma once

#include "products/prod_pick.h"

#include <QFrame>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QSizeGrip;

// The product pick list: a small window without title bar that lists the full
// names of all products and finds one by part of its name. A choice (Enter or a
// double click on a selected item, Esc on an empty search, losing the focus)
// hands the product's position (from 1) to the products window and closes the
// list; a closing by a click elsewhere counts as losing the focus. Its corner's
// grip sizes it, the list following; the size is kept for the next opening.
class cboProd : public QFrame {
    Q_OBJECT
public:
    using Choice = std::function<void(int position)>;
    explicit cboProd(Choice onChoice, QWidget* parent = nullptr);
    ~cboProd() override;

    // Fills the list from the products table.
    void Form_Load();

    const QString& searchText() const { return search_.text(); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Without a stored size, the designed one widened to the longest names.
    void openingSize();
    int selectedItem() const;
    void selectItem(int item);
    bool cboProd_KeyPress(QChar c);
    void cboProd_KeyUp(int keyCode);
    void cboProd_GotFocus();
    void cboProd_DblClick();
    void cboProd_LostFocus();
    void Form_LostFocus();
    void Form_Unload();
    void Form_Terminate();
    // Hands the item's product over once; choose() also closes the list.
    void deliver(int item);
    void choose(int item);

    Choice choose_;
    QListWidget* list_ = nullptr;
    QLabel* lblBuff_ = nullptr;
    std::vector<PickItem> items_;
    PickSearch search_{items_};
    QSizeGrip* grip_ = nullptr;
    bool chosen_ = false;
    QSize ownSize_;           // the size the list gave itself, which is not stored
    bool sizeStored_ = false; // the list opens at the size it was last given
};
