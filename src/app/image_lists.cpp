/*
 * Draws the program's icons in code instead of loading picture files. Each drawing is a function
 * that paints on a small canvas; render runs it once per pixel size on a scaled painter and
 * gathers the results in one QIcon. makeImlMainV renders the whole of mainDrawings, makeImlMain a
 * selection of it by position, and programIcon a drawing of its own. Later shapes cover earlier
 * ones, so the order of calls inside a drawing matters.
 */
#include "app/image_lists.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <functional>

namespace {

// Every picture is drawn on a 16 × 16 canvas and rendered at several sizes.
using Drawing = std::function<void(QPainter&)>;

// The scale maps the canvas to the pixel size, so 32 gives a factor of 2 and 48 a factor of 3, and
// strokes grow along with the shapes. Each size gets a new painter, so a drawing may move or
// rotate the canvas without affecting the next one.
QIcon render(const Drawing& draw, std::initializer_list<int> sizes = {16, 32})
{
    QIcon icon;
    for (int size : sizes) {
        QPixmap pixmap(size, size);
        // A new QPixmap has undefined contents, so it is cleared before anything is drawn.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 16.0, size / 16.0);
        draw(p);
        // Painting must end before the pixmap is passed on to the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPen outline(const QColor& colour, qreal width = 1.0)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Sets the painter's state and draws nothing. Pen and brush stay in force until replaced, so a
// later setBrush alone changes the fill and keeps the outline.
void shape(QPainter& p, const QColor& line, const QColor& fill, qreal width = 1.0)
{
    p.setPen(outline(line, width));
    p.setBrush(fill);
}

const QColor kInk(60, 60, 60);

// The outline is derived from the fill: darker(160) divides its brightness by 1.6, so one colour
// is enough to describe a folder.
void folder(QPainter& p, const QColor& fill)
{
    shape(p, fill.darker(160), fill);
    p.drawPolygon(
        QPolygonF({{1.5, 4}, {6, 4}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}}));
}

void sheet(QPainter& p)
{
    shape(p, kInk, Qt::white);
    p.drawPolygon(QPolygonF({{3.5, 1.5}, {10, 1.5}, {12.5, 4}, {12.5, 14.5}, {3.5, 14.5}}));
}

// The points mirror around y = 8: up has its tip at 2 and its tail at 14, down the reverse, while
// the base stays at 8.
void arrow(QPainter& p, bool up)
{
    shape(p, QColor(20, 90, 40), QColor(70, 170, 90));
    const qreal tip = up ? 2 : 14, base = up ? 8 : 8, tail = up ? 14 : 2;
    p.drawPolygon(QPolygonF({{8, tip}, {14, base}, {10.5, base}, {10.5, tail}, {5.5, tail},
                             {5.5, base}, {2, base}}));
}

// The caps are a quarter of the box high. For the 11 × 13 box at (2.5, 1.5) the cap is 3.25, the
// sides run from y = 3.125 to 12.875 and the lower arc ends at the box's foot, 14.5. The body path
// is left open at the top, where the lighter ellipse covers the gap.
void cylinder(QPainter& p, const QRectF& box, const QColor& fill)
{
    shape(p, fill.darker(170), fill);
    const qreal cap = box.height() / 4;
    QPainterPath body;
    body.moveTo(box.left(), box.top() + cap / 2);
    body.lineTo(box.left(), box.bottom() - cap / 2);
    body.arcTo(QRectF(box.left(), box.bottom() - cap, box.width(), cap), 180, 180);
    body.lineTo(box.right(), box.top() + cap / 2);
    p.drawPath(body);
    p.setBrush(fill.lighter(130));
    p.drawEllipse(QRectF(box.left(), box.top(), box.width(), cap));
}

void plate(QPainter& p)
{
    shape(p, QColor(110, 110, 130), Qt::white);
    p.drawEllipse(QRectF(1.5, 3.5, 13, 10));
    shape(p, QColor(150, 150, 170), QColor(235, 235, 245));
    p.drawEllipse(QRectF(4, 5.5, 8, 6));
}

// The 29 pictures of imlMainV in list order.
std::array<Drawing, MainImage::Count> mainDrawings()
{
    // An entry's index is its list position less one, and makeImlMain relies on that. Too many
    // entries do not compile; too few leave empty functions at the end, and calling one throws
    // std::bad_function_call.
    return {
        // 1 open folder
        [](QPainter& p) {
            folder(p, QColor(230, 190, 80));
            shape(p, QColor(150, 110, 30), QColor(250, 215, 110));
            // The front flap is drawn over the back, its upper edge shifted to the right so that
            // the folder looks open.
            p.drawPolygon(QPolygonF({{3.5, 8}, {15.5, 8}, {13.5, 13.5}, {1.5, 13.5}}));
        },
        // 2 document
        [](QPainter& p) {
            sheet(p);
            p.setPen(outline(QColor(120, 120, 160)));
            for (qreal y : {6.0, 8.5, 11.0})
                p.drawLine(QPointF(5.5, y), QPointF(10.5, y));
        },
        // 3 new document
        [](QPainter& p) {
            sheet(p);
            p.setPen(outline(QColor(40, 150, 60), 2));
            p.drawLine(QPointF(8, 6), QPointF(8, 12));
            p.drawLine(QPointF(5, 9), QPointF(11, 9));
        },
        // 4 save
        [](QPainter& p) {
            shape(p, QColor(30, 50, 110), QColor(70, 100, 180));
            p.drawRoundedRect(QRectF(2, 2, 12, 12), 1.5, 1.5);
            shape(p, kInk, Qt::white);
            p.drawRect(QRectF(4.5, 2, 7, 5));
            p.setBrush(QColor(40, 40, 60));
            p.drawRect(QRectF(5, 10, 6, 4));
        },
        // 5 print
        [](QPainter& p) {
            shape(p, kInk, Qt::white);
            p.drawRect(QRectF(4.5, 1.5, 7, 5));
            shape(p, kInk, QColor(170, 170, 170));
            p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
            // The lower sheet comes last so that it lies over the printer body instead of behind
            // it.
            shape(p, kInk, Qt::white);
            p.drawRect(QRectF(4.5, 10.5, 7, 4));
        },
        // 6 add
        [](QPainter& p) {
            p.setPen(outline(QColor(30, 140, 50), 3));
            p.drawLine(QPointF(8, 3), QPointF(8, 13));
            p.drawLine(QPointF(3, 8), QPointF(13, 8));
        },
        // 7 delete
        [](QPainter& p) {
            p.setPen(outline(QColor(200, 40, 40), 3));
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
        },
        // 8 edit
        [](QPainter& p) {
            shape(p, QColor(120, 80, 20), QColor(240, 190, 60));
            p.drawPolygon(QPolygonF({{11, 2}, {14, 5}, {6, 13}, {2.5, 13.5}, {3, 10}}));
        },
        // 9 find
        [](QPainter& p) {
            p.setPen(outline(QColor(90, 60, 30), 2.5));
            p.drawLine(QPointF(10, 10), QPointF(14, 14));
            // The lens follows the handle so that its filled circle hides the handle's inner end.
            shape(p, kInk, QColor(200, 230, 250), 1.5);
            p.drawEllipse(QRectF(2, 2, 9, 9));
        },
        // 10 refresh
        [](QPainter& p) {
            p.setPen(outline(QColor(30, 110, 170), 2));
            p.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
            // This one runs from 30° to 310°, and the arrowhead sits at its 30° end.
            p.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 280 * 16);
            p.setBrush(QColor(30, 110, 170));
            p.drawPolygon(QPolygonF({{13.5, 2}, {14, 7}, {9.5, 5.5}}));
        },
        // 11 up
        [](QPainter& p) { arrow(p, true); },
        // 12 down
        [](QPainter& p) { arrow(p, false); },
        // 13 done
        [](QPainter& p) {
            p.setPen(outline(QColor(30, 140, 50), 3));
            p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
        },
        // 14 spreadsheet
        [](QPainter& p) {
            shape(p, QColor(20, 100, 50), Qt::white);
            p.drawRect(QRectF(1.5, 2.5, 13, 11));
            p.setBrush(QColor(40, 140, 70));
            p.drawRect(QRectF(1.5, 2.5, 13, 3));
            p.setPen(outline(QColor(20, 100, 50), 0.8));
            // The column lines start at 5.5, the foot of the header band (2.5 + 3), and leave the
            // band whole.
            for (qreal x : {5.5, 10.0})
                p.drawLine(QPointF(x, 5.5), QPointF(x, 13.5));
            for (qreal y : {8.5, 11.0})
                p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
        },
        // 15 calendar
        [](QPainter& p) {
            shape(p, kInk, Qt::white);
            p.drawRect(QRectF(1.5, 2.5, 13, 12));
            p.setBrush(QColor(200, 50, 50));
            p.drawRect(QRectF(1.5, 2.5, 13, 3.5));
            // With no pen the six squares stay exactly 2 units wide, which keeps gaps of 1 unit
            // between them.
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            for (qreal x : {4.0, 7.0, 10.0})
                for (qreal y : {8.0, 11.0})
                    p.drawRect(QRectF(x, y, 2, 2));
        },
        // 16 price
        [](QPainter& p) {
            shape(p, QColor(150, 110, 10), QColor(245, 200, 60));
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            p.setPen(outline(QColor(140, 100, 0), 1.5));
            p.drawLine(QPointF(6.5, 4), QPointF(6.5, 12.5));
            // From -90° over 180° is the right half of the ellipse; the short line after it joins
            // the lower end at (7.25, 8.5) to the stem.
            p.drawArc(QRectF(4, 4, 6.5, 4.5), -90 * 16, 180 * 16);
            p.drawLine(QPointF(6.5, 8.5), QPointF(7.5, 8.5));
            p.drawLine(QPointF(4.5, 10.5), QPointF(9.5, 10.5));
        },
        // 17 markup
        [](QPainter& p) {
            p.setPen(outline(QColor(160, 40, 120), 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawLine(QPointF(13, 3), QPointF(3, 13));
            p.drawEllipse(QRectF(2, 2, 4, 4));
            p.drawEllipse(QRectF(10, 10, 4, 4));
        },
        // 18 supplier (a lorry)
        [](QPainter& p) {
            shape(p, QColor(30, 60, 120), QColor(80, 130, 210));
            p.drawRect(QRectF(0.5, 3.5, 9, 7));
            p.setBrush(QColor(220, 80, 60));
            p.drawPolygon(QPolygonF({{9.5, 6}, {13, 6}, {15.5, 8.5}, {15.5, 10.5}, {9.5, 10.5}}));
            shape(p, kInk, QColor(40, 40, 40));
            p.drawEllipse(QRectF(2, 10, 3.5, 3.5));
            p.drawEllipse(QRectF(10.5, 10, 3.5, 3.5));
        },
        // 19 point of sale (a shop)
        [](QPainter& p) {
            shape(p, kInk, QColor(250, 240, 220));
            p.drawRect(QRectF(2.5, 6.5, 11, 8));
            p.setBrush(QColor(200, 60, 60));
            p.drawPolygon(QPolygonF({{1, 6.5}, {3, 2.5}, {13, 2.5}, {15, 6.5}}));
            p.setBrush(QColor(120, 170, 220));
            p.drawRect(QRectF(4.5, 8.5, 3.5, 3));
            p.setBrush(QColor(140, 90, 50));
            p.drawRect(QRectF(9.5, 8.5, 2.5, 6));
        },
        // 20 weight (scales)
        [](QPainter& p) {
            p.setPen(outline(kInk, 1.2));
            p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
            p.drawLine(QPointF(2.5, 4.5), QPointF(13.5, 4.5));
            p.drawLine(QPointF(5, 13.5), QPointF(11, 13.5));
            shape(p, QColor(150, 110, 10), QColor(240, 200, 90));
            // From 180° over 180° is the lower half, so each pan has its flat side at y = 7 and
            // hangs under one end of the beam.
            p.drawChord(QRectF(0.5, 4, 5, 6), 180 * 16, 180 * 16);
            p.drawChord(QRectF(10.5, 4, 5, 6), 180 * 16, 180 * 16);
        },
        // 21 settings (a gear)
        [](QPainter& p) {
            // With the origin in the middle, one tooth is drawn eight times, and 8 × 45° brings
            // the canvas back to its first angle. The disc of radius 5 comes after the teeth and
            // covers their inner ends, which reach in to 4.
            p.translate(8, 8);
            shape(p, QColor(70, 70, 80), QColor(160, 160, 175));
            for (int i = 0; i < 8; ++i) {
                p.drawRect(QRectF(-1.5, -7, 3, 3));
                p.rotate(45);
            }
            p.drawEllipse(QRectF(-5, -5, 10, 10));
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(-2, -2, 4, 4));
        },
        // 22 recipe base: a database drum
        [](QPainter& p) { cylinder(p, QRectF(2.5, 1.5, 11, 13), QColor(60, 120, 210)); },
        // 23 dish: a plate with a fork
        [](QPainter& p) {
            plate(p);
            p.setPen(outline(QColor(90, 90, 100), 1.2));
            p.drawLine(QPointF(13.5, 1), QPointF(13.5, 15));
            for (qreal x : {12.3, 14.7})
                p.drawLine(QPointF(x, 1), QPointF(x, 4));
            shape(p, QColor(170, 80, 20), QColor(235, 140, 50));
            p.drawEllipse(QRectF(5, 6.5, 5, 4));
        },
        // 24 product: an apple
        [](QPainter& p) {
            shape(p, QColor(140, 20, 20), QColor(220, 50, 40));
            QPainterPath apple;
            // Four curves go clockwise from the dip at (8, 5) down to (8, 14) and back; the left
            // control points mirror the right ones around x = 8.
            apple.moveTo(8, 5);
            apple.cubicTo(12, 2, 16, 5, 14, 10);
            apple.cubicTo(13, 13.5, 10, 15.5, 8, 14);
            apple.cubicTo(6, 15.5, 3, 13.5, 2, 10);
            apple.cubicTo(0, 5, 4, 2, 8, 5);
            p.drawPath(apple);
            p.setPen(outline(QColor(90, 60, 20), 1.2));
            p.drawLine(QPointF(8, 5), QPointF(8.5, 1.5));
            shape(p, QColor(30, 110, 30), QColor(70, 170, 60));
            p.drawEllipse(QRectF(9, 1, 4, 2.5));
        },
        // 25 semi-finished product: a pot
        [](QPainter& p) {
            shape(p, QColor(70, 70, 80), QColor(170, 170, 185));
            p.drawRoundedRect(QRectF(2.5, 6, 11, 8), 1.5, 1.5);
            p.drawRect(QRectF(1, 4.5, 14, 2));
            p.drawLine(QPointF(0.5, 8), QPointF(2.5, 8));
            p.drawLine(QPointF(13.5, 8), QPointF(15.5, 8));
            p.setPen(outline(QColor(160, 160, 200), 1));
            // From 90° over 180° is the left half of the ellipse, a wisp of steam open to the
            // right.
            p.drawArc(QRectF(5, 0.5, 2.5, 3.5), 90 * 16, 180 * 16);
            p.drawArc(QRectF(8.5, 0.5, 2.5, 3.5), 90 * 16, 180 * 16);
        },
        // 26 recipe card: an open book
        [](QPainter& p) {
            shape(p, QColor(110, 60, 30), QColor(250, 245, 230));
            p.drawPolygon(QPolygonF({{8, 4}, {14.5, 2.5}, {14.5, 12.5}, {8, 14}}));
            p.drawPolygon(QPolygonF({{8, 4}, {1.5, 2.5}, {1.5, 12.5}, {8, 14}}));
            p.setPen(outline(QColor(150, 150, 170), 0.8));
            for (qreal y : {6.0, 8.5, 11.0}) {
                // The lines drop by 1 unit towards the spine to follow the slant of the pages.
                p.drawLine(QPointF(3, y - 1), QPointF(6.5, y));
                p.drawLine(QPointF(9.5, y), QPointF(13, y - 1));
            }
        },
        // 27 root: the house of all bases
        [](QPainter& p) {
            shape(p, QColor(110, 40, 20), QColor(200, 70, 40));
            p.drawPolygon(QPolygonF({{8, 1}, {15.5, 8}, {0.5, 8}}));
            shape(p, QColor(110, 80, 40), QColor(245, 225, 170));
            p.drawRect(QRectF(2.5, 8, 11, 7));
            p.setBrush(QColor(120, 80, 40));
            p.drawRect(QRectF(6.5, 10, 3, 5));
        },
        // 28 group: a folder of dishes
        [](QPainter& p) {
            folder(p, QColor(240, 170, 50));
            shape(p, QColor(110, 110, 130), Qt::white);
            p.drawEllipse(QRectF(4.5, 7.5, 7, 5));
        },
        // 29 information
        [](QPainter& p) {
            shape(p, QColor(20, 60, 140), QColor(50, 110, 210));
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            p.setPen(outline(Qt::white, 2));
            // A point drawn with a round cap becomes a dot as wide as the pen, here 2 units.
            p.drawPoint(QPointF(8, 4.8));
            p.drawLine(QPointF(8, 7.5), QPointF(8, 11.5));
        },
    };
}

} // namespace

ImageList makeImlMainV()
{
    ImageList images;
    for (const Drawing& draw : mainDrawings())
        images.add(render(draw));
    return images;
}

ImageList makeImlMain()
{
    // The popup menu's commands: add, delete, edit, find, refresh, save, print, up, down, done.
    const auto drawings = mainDrawings();
    ImageList images;
    // Positions count from 1, the array from 0: 6 takes drawings[5], which becomes the first
    // picture of this list.
    for (int position : {6, 7, 8, 9, 10, 4, 5, 11, 12, 13})
        images.add(render(drawings[position - 1]));
    return images;
}

QIcon programIcon()
{
    return render(
        [](QPainter& p) {
            shape(p, QColor(150, 60, 10), QColor(235, 120, 40), 0.6);
            p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
            shape(p, QColor(90, 90, 110), Qt::white, 0.6);
            p.drawRoundedRect(QRectF(2, 11.5, 12, 1.8), 0.9, 0.9);
            shape(p, QColor(90, 90, 110), QColor(225, 228, 238), 0.6);
            // The chord from 0° over 180° is the upper half, flat at y = 11.5, which is where the
            // tray begins.
            p.drawChord(QRectF(3, 4.5, 10, 14), 0, 180 * 16);
            p.drawEllipse(QRectF(7, 3, 2, 2));
            p.setPen(outline(Qt::white, 0.8));
            p.drawArc(QRectF(4.5, 6, 7, 11), 100 * 16, 50 * 16);
        },
        {16, 32, 48, 64});
}
