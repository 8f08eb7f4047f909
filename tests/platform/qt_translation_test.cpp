/*
 * Checks that the standard buttons of QMessageBox and QDialogButtonBox carry Russian texts once
 * the Qt translation is installed.
 */
#include "platform/qt_translation.h"

#include "tarvil_test.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <memory>

// The boxes' buttons read as a Russian user expects them.
TEST(QtTranslation, TheBoxesButtonsAreRussian)
{
    // The translator must be in place before the boxes are built, because buttons take their texts
    // on creation. Declared first, it also outlives both boxes and is deleted at the end of the
    // test.
    std::unique_ptr<QTranslator> translator(installQtTranslation());
    ASSERT_NE(translator, nullptr) << "qtbase_ru.qm not installed";

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok |
                           QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Да"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Нет"));
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));

    // The input box's buttons.
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
}
