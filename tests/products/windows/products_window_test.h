#pragma once

#include "products/windows/frm_prod_new.h"
#include "products_fixture.h"
#include "window_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The products window opened by its menu item over bases with the given products.
class ProductsWindowTest : public WindowTest<ProductsTest> {
protected:
    frmProdNew& openProducts(const QJsonArray& products, const QStringList& before = {})
    {
        open(products, before);
        frmProdNew& w = openWindow<frmProdNew>(QStringLiteral("base_prod"));
        QTest::qWait(20);
        return w;
    }

    static void click(const QWidget& w, const QString& button)
    {
        QTest::mouseClick(&control<QPushButton>(w, button), Qt::LeftButton);
    }
    // Types the text into the widget, one key press per character (Cyrillic too).
    static void type(QWidget& w, const QString& text)
    {
        for (const QChar c : text) {
            const auto key = Qt::Key(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Press, &w, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, &w, key, QString(c), Qt::NoModifier);
        }
    }
    static QString fullName(const QWidget& w) { return control<QLineEdit>(w, QStringLiteral("txtFN")).text(); }
    static QString shownCode(const QWidget& w) { return control<QLabel>(w, QStringLiteral("lblCodeActProd")).text(); }
    static bool enabled(const QWidget& w, const QString& name) { return control<QWidget>(w, name).isEnabled(); }
};
