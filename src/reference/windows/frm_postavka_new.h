#pragma once

#include <QWidget>

class Grid;

// The delivery-note window "Поставка продуктов": a top-level window that keeps
// its placement and the widths of its grid's columns in the settings section of
// its caption. It reads and writes no data; nothing in the program opens it.
class frmPostavkaNew : public QWidget {
    Q_OBJECT
public:
    explicit frmPostavkaNew(QWidget* parent = nullptr);

    // The settings section of the placement and the column widths.
    static const QString kSection;

    // The grid's columns, each as wide as its setting "ncl" + n says.
    void Form_SGR();
    // Stores a width the user gave column `column`.
    void sgrNakl_ColWidthChanged(int column, int width);

private:
    void buildControls();

    Grid* sgrNakl_ = nullptr;
};
