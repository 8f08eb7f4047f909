/*
 * Shows a fixed-size box in which white panels frame a text that keeps rolling upwards. The
 * constructor places the widgets in twips, measures the text and hands the resulting height to a
 * CreditsScroll; from then on each timeout of timText_ advances that object, and placeCredits
 * moves the panel to the new top. Children made later lie in front, so the text vanishes behind
 * the top and bottom panels.
 */
#include "app/frm_about2.h"

#include "app/image_lists.h"
#include "platform/controls.h"
#include "platform/guarded_connect.h"
#include "platform/twips.h"
#include "common/messages.h"
#include "config/configuration.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVersionNumber>

#include <algorithm>

namespace {

constexpr TwipsPlace kClient{0, 0, 5625, 3645}; // 5715 × 4050 less the dialog's frame
constexpr TwipsPlace kTop{120, 0, 5655, 1200};
// Image2, the version, the build number and Label3 are measured from the top panel's corner,
// Label1 from the bottom panel's; the other places are in the dialog's coordinates.
constexpr TwipsPlace kImage2{120, 240, 495, 465};
constexpr TwipsPlace kVersion{930, 360, 1365, 225};
constexpr TwipsPlace kSbor{2280, 360, 3255, 255};
constexpr TwipsPlace kLabel3{120, 1170, 5415, 45};
constexpr TwipsPlace kBottom{0, 2640, 5775, 1455};
constexpr TwipsPlace kLabel1{240, 0, 5415, 45};
// The top equals that of the bottom panel, so the text starts out hidden behind it.
constexpr TwipsPlace kText{240, 2640, 5175, 2535};
constexpr TwipsPlace kOK{4320, 3000, 1185, 345};

// One tick per system clock tick, the pace of a 1 ms desktop timer of old: at a true
// 1 ms the credits would pass too fast to be read.
constexpr int kTickMs = 16;

// A child widget paints no background of its own by default; without the fill the rolling text
// would show through the panels.
QWidget* whitePanel(QWidget* parent, const char* name, const TwipsPlace& r)
{
    auto* panel = makePlaced<QFrame>(parent, name, r);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    return panel;
}

void separator(QWidget* parent, const char* name, const TwipsPlace& r)
{
    auto* line = makePlaced<QFrame>(parent, name, r);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
}

QString creditsText()
{
    return QStringLiteral(
        "%1 — калькуляция блюд\n"
        "и расчёт их пищевой ценности\n"
        "\n"
        "В основе программы лежат:\n"
        "\n"
        "сборники рецептур блюд и кулинарных изделий\n"
        "для предприятий общественного питания;\n"
        "\n"
        "технологические и технико-технологические карты;\n"
        "\n"
        "нормы отходов и потерь при холодной\n"
        "и тепловой обработке сырья, по сезонам;\n"
        "\n"
        "таблицы химического состава\n"
        "и калорийности пищевых продуктов;\n"
        "\n"
        "коэффициенты сохранности пищевых веществ\n"
        "при кулинарной обработке;\n"
        "\n"
        "расчёт энергетической ценности\n"
        "по белкам, жирам и углеводам;\n"
        "\n"
        "порядок составления калькуляционных карточек\n"
        "и расчёта продажных цен с наценкой и НДС.\n"
        "\n"
        "Программа входит в комплекс «%2».")
        .arg(kProgramTitle, kSuiteName);
}

} // namespace

// Missing parts count as 0 and text after the numbers is dropped: "2.1" gives 2.1.0 and "2.0.18-x"
// gives 2.0.18.
QString versionCaption(const QString& version)
{
    const QVersionNumber v = QVersionNumber::fromString(version);
    return QStringLiteral("Версия %1.%2.%3")
        .arg(v.majorVersion())
        .arg(v.minorVersion())
        .arg(v.microVersion());
}

frmAbout2::frmAbout2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout2"));
    // Closing destroys the dialog, and so does accept() from the OK button, so it must be created
    // with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsRect(kClient).size());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    // Built from the back to the front: credits, top panel, bottom panel, OK.
    lblText_ = whitePanel(this, "lblText", kText);
    auto* lblMain = new QLabel(creditsText(), lblText_);
    lblMain->setObjectName(QStringLiteral("lblMain"));
    lblMain->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMain->setWordWrap(true);
    const int width = lblText_->width();
    // heightForWidth gives the wrapped height only because word wrap is already on.
    lblMain->setGeometry(0, 0, width, lblMain->heightForWidth(width));
    // The panel grows to fit the text but does not shrink below the height in kText.
    lblText_->resize(width, std::max(lblText_->height(), lblMain->height()));

    QWidget* lblTop = whitePanel(this, "lblTop", kTop);
    auto* image2 = makePlaced<QLabel>(lblTop, "Image2", kImage2);
    image2->setScaledContents(true);
    image2->setPixmap(programIcon().pixmap(64, 64));
    auto* lblVersion = makePlaced<QLabel>(lblTop, "lblVersion", kVersion);
    auto* lblSbor = makePlaced<QLabel>(lblTop, "lblSbor", kSbor);
    separator(lblTop, "Label3", kLabel3);

    QWidget* lblBottom = whitePanel(this, "lblBottom", kBottom);
    separator(lblBottom, "Label1", kLabel1);

    auto* cmdOK = makePlaced<QPushButton>(this, "cmdOK", kOK);
    cmdOK->setText(QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    timText_ = new QTimer(this);
    timText_->setObjectName(QStringLiteral("timText"));
    timText_->setInterval(kTickMs);
    connectGuarded(timText_, &QTimer::timeout, this, &frmAbout2::timTextTimer);

    // Load: the credits from the bottom panel's top, the timer on, the texts.
    credits_.emplace(int(kBottom.top), pixelsToTwips(lblText_->height()), int(kTop.top + kTop.height));
    // credits_ has to be filled before this call and before the timer starts, as both paths
    // dereference it. With a panel 3000 twips high, the top goes from 2640 to -1800 in 888 steps
    // of 5, which puts the foot at 1200; the next tick starts over.
    placeCredits();
    timText_->start();
    setWindowTitle(QStringLiteral("О программе"));
    lblVersion->setText(versionCaption(QStringLiteral(TARVIL_VERSION)));
    lblSbor->setText(QStringLiteral("Сборка %1").arg(config().Build_Num));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmAbout2::timTextTimer()
{
    credits_->tick();
    placeCredits();
}

// The position is kept in twips in credits_ and converted just for the move, so steps smaller than
// a pixel add up instead of being lost.
void frmAbout2::placeCredits()
{
    lblText_->move(lblText_->x(), twipsToPixels(credits_->top()));
}
