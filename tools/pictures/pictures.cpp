/*
 * Paints the pictures of the game's windows with vector drawing code, one function a picture.
 * Designs() ties each function to a file name, a size and a background, and the picture tool walks
 * that table, fills an image with the background, scales a painter and calls the function. All
 * coordinates are therefore logical pixels within the size in the table, and the same code serves
 * both densities. The functions share nothing but the constants and helpers at the top and the
 * dice of drawing.h; each sets the pens and brushes it needs and may leave them changed, as every
 * rendering gets a new painter.
 */
#include "pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <string_view>

#include "drawing.h"
#include "view/start_notice.h"

namespace ruvello::pictures {

namespace {

// Both families have to be installed where the pictures are made, since the font helpers stop the
// program rather than take another face.
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kSans = QStringLiteral("Liberation Sans");
// Three pictures draw this name, each through FittingFont, so a longer name comes out in smaller
// letters instead of running over the edge.
const QString kName = QStringLiteral("Ruvello II");

// The length goes along because a string_view need not end in a zero byte.
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// 6 rows (faces 1..6) by 3 columns (white, green, red) of 32 x 32 dice.
void DrawDieStrip(QPainter& painter) {
  // The order here is the order of the columns in the strip: white 0, green 1, red 2.
  const DieColours colours[] = {WhiteDie(), GreenDie(), RedDie()};
  for (int face = 1; face <= 6; ++face) {
    for (int column = 0; column < 3; ++column) {
      // Faces count from 1 but rows from 0: the red 3 is column 2, row 2, so its cell starts at
      // (64, 64).
      const QRectF cell(column * 32, (face - 1) * 32, 32, 32);
      // The inset leaves a die of 29 x 29 in its cell, with clear pixels round it, so that
      // neighbouring dice do not touch.
      DrawDie(painter, cell.adjusted(1.5, 1.5, -1.5, -1.5), face, colours[column]);
    }
  }
}

// 6 rows of 17 x 19 small white dice, faces 1..6.
void DrawSmallDice(QPainter& painter) {
  for (int face = 1; face <= 6; ++face) {
    // Each die takes 16 of the 19 pixels of its row: face 2 runs from y 20.5 to 36.5. The pips are
    // larger in proportion than the default, a radius of 1.92 pixels instead of 1.6, to stay
    // readable at this size.
    DrawDie(painter, QRectF(0.5, (face - 1) * 19 + 1.5, 16, 16), face, WhiteDie(), 0.12);
  }
}

// Engraved dark italic lettering on the grey window.
void DrawMainTitle(QPainter& painter) {
  // Fitting into 140 of the 146 pixels keeps about 3 free on either side, room for the white copy
  // that is shifted by one.
  const QFont font = FittingFont(kSerif, 32, true, true, kName, 140);
  QPainterPath text;
  const QFontMetricsF metrics(font);
  const qreal x = (146 - metrics.horizontalAdvance(kName)) / 2;
  // This is the baseline, chosen so that the capitals stand in the middle of the height: capitals
  // 20 high give y = 29, with 9 pixels free above and 9 below.
  const qreal y = (38 + metrics.capHeight()) / 2;
  // The text becomes a path so that it can be filled with a gradient and drawn a second time with
  // an offset.
  text.addText(QPointF(x, y), font, kName);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
  // The white copy has to come first: the dark letters then cover all of it but a thin edge at the
  // lower right, which gives the engraved look.
  painter.drawPath(text.translated(1, 1));
  // The gradient runs from the top of the capitals to the baseline, so the letters use its whole
  // range whatever size the font was fitted to.
  QLinearGradient ink(0, y - metrics.capHeight(), 0, y);
  ink.setColorAt(0, QColor(0x20, 0x20, 0x70));
  ink.setColorAt(1, QColor(0x00, 0x00, 0x30));
  painter.setBrush(ink);
  painter.drawPath(text);
}

// Green lettering glowing on black.
void DrawAboutTitle(QPainter& painter) {
  // The 172 pixels leave 4.5 on either side of the 181, enough for the glow, which reaches 3
  // pixels beyond the letters.
  const QFont font = FittingFont(kSans, 30, true, true, kName, 172);
  const QFontMetricsF metrics(font);
  QPainterPath text;
  text.addText(
      QPointF((181 - metrics.horizontalAdvance(kName)) / 2, (35 + metrics.capHeight()) / 2), font,
      kName);
  // The strokes are 6, 4 and 2 pixels wide and nearly clear, and they add up where they overlap.
  // At the outer rim one layer gives about 16 % green, close to the letters three give about 40 %,
  // so the light fades outwards.
  for (int glow = 3; glow >= 1; --glow) {
    painter.setPen(
        QPen(QColor(0x00, 0xFF, 0x00, 40), glow * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(text);
  }
  // The solid letters come last and cover the inner half of the strokes, which would otherwise
  // blur their shape.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x00, 0xFF, 0x00));
  painter.drawPath(text);
}

// A red and white life buoy with its rope.
void DrawLifeBuoy(QPainter& painter) {
  const QPointF centre(16.5, 16.5);
  const qreal outer = 15.0;
  const qreal inner = 7.0;
  QPainterPath ring;
  ring.addEllipse(centre, outer, outer);
  // A path fills by the odd-even rule unless told otherwise, so the second circle cuts a hole and
  // the background shows through the middle.
  ring.addEllipse(centre, inner, inner);
  painter.setPen(Qt::NoPen);
  QRadialGradient white(centre, outer);
  // The gradient counts from the centre, but the ring starts at radius 7 of 15, so the first stop
  // lies at about 0.47. The brightest stop at 0.72 is near the middle of the band and makes it
  // look round.
  white.setColorAt(inner / outer, QColor(0xD8, 0xD8, 0xD8));
  white.setColorAt(0.72, QColor(0xFF, 0xFF, 0xFF));
  white.setColorAt(1.0, QColor(0xC8, 0xC8, 0xC8));
  painter.setBrush(white);
  painter.drawPath(ring);
  QRadialGradient red(centre, outer);
  red.setColorAt(inner / outer, QColor(0xA0, 0x00, 0x00));
  red.setColorAt(0.72, QColor(0xF0, 0x20, 0x20));
  red.setColorAt(1.0, QColor(0xA0, 0x00, 0x00));
  painter.setBrush(red);
  for (int quarter = 0; quarter < 4; ++quarter) {
    QPainterPath segment;
    const QRectF outerBox(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerBox(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    // The red parts are 45 degrees wide and start at 22.5, 112.5, 202.5 and 292.5, so the white
    // parts between them are just as wide and centred on 0, 90, 180 and 270 degrees.
    const qreal start = quarter * 90.0 + 22.5;
    segment.arcMoveTo(outerBox, start);
    segment.arcTo(outerBox, start, 45.0);
    // The inner arc runs backwards from where the outer one ended; arcTo joins the two with a
    // straight line and closeSubpath adds the other end. Running it forwards would cross the
    // outline over itself.
    segment.arcTo(innerBox, start + 45.0, -45.0);
    segment.closeSubpath();
    painter.drawPath(segment);
  }
  // The rims are outlined after the red parts, which would otherwise paint over half of the line.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0x40, 0x00, 0x00), 1.0));
  painter.drawEllipse(centre, outer, outer);
  painter.drawEllipse(centre, inner, inner);
  // The rope runs round the outside, tied down across each white part.
  painter.setPen(QPen(QColor(0x90, 0x70, 0x30), 1.2, Qt::SolidLine, Qt::RoundCap));
  for (int quarter = 0; quarter < 4; ++quarter) {
    const qreal angle = (quarter * 90.0) * std::numbers::pi / 180.0;
    // The sine is negated because y grows downwards, while the angles of the arcs above run
    // counter-clockwise. The ties go through the middles of the white parts, from radius 8 to
    // 15.5.
    const QPointF direction(std::cos(angle), -std::sin(angle));
    painter.drawLine(centre + direction * (inner + 1.0), centre + direction * (outer + 0.5));
  }
}

// Three dice in the air, the middle left free for the button's caption.
void DrawTumblingDice(QPainter& painter) {
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.0, Qt::DotLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // drawArc takes sixteenths of a degree. This arc spans 20 to 160 degrees, the upper side of its
  // box, and the next one 200 to 340 degrees, the lower side.
  painter.drawArc(QRectF(8, 12, 80, 30), 20 * 16, 140 * 16);
  painter.drawArc(QRectF(14, 20, 70, 28), 200 * 16, 140 * 16);
  // The dice follow the dotted paths so that they lie on top of them where they meet.
  DrawTurnedDie(painter, QPointF(13, 30), 19, -24, 5, WhiteDie());
  DrawTurnedDie(painter, QPointF(84, 24), 17, 28, 3, WhiteDie());
  DrawTurnedDie(painter, QPointF(80, 41), 11, -12, 2, WhiteDie());
}

// A broom sweeping two small dice away.
void DrawBroom(QPainter& painter) {
  painter.setPen(QPen(QColor(0x60, 0x38, 0x10), 2.0, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(20.5, 1.5), QPointF(10.5, 11.0));
  QPainterPath bristles;
  bristles.moveTo(9.0, 9.5);
  bristles.lineTo(13.0, 13.0);
  bristles.lineTo(8.5, 20.0);
  bristles.lineTo(1.0, 15.5);
  bristles.closeSubpath();
  QLinearGradient straw(QPointF(11, 11), QPointF(4, 18));
  straw.setColorAt(0, QColor(0xC8, 0x90, 0x20));
  straw.setColorAt(1, QColor(0xF0, 0xD0, 0x60));
  painter.setPen(QPen(QColor(0x70, 0x50, 0x10), 0.8));
  painter.setBrush(straw);
  painter.drawPath(bristles);
  painter.setPen(QPen(QColor(0x90, 0x68, 0x18), 0.6));
  for (int line = 1; line <= 3; ++line) {
    // The strokes start a quarter, a half and three quarters of the way along the upper edge of
    // the bristles and end at the same part of the lower edge: the middle one runs from (11,
    // 11.25) to (4.75, 17.75). Moving a corner of the outline means changing these numbers too.
    const qreal t = line / 4.0;
    painter.drawLine(QPointF(9.0 + 4.0 * t, 9.5 + 3.5 * t), QPointF(1.0 + 7.5 * t, 15.5 + 4.5 * t));
  }
  painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.6));
  // The binding repeats the upper edge of the bristles and is drawn after them, so it hides where
  // the straw lines begin.
  painter.drawLine(QPointF(9.0, 9.5), QPointF(13.0, 13.0));
  // The larger pip radius makes the single pip 1.2 pixels instead of 0.75, which would hardly show
  // on so small a die.
  DrawDie(painter, QRectF(14.0, 13.0, 7.5, 7.5), 1, WhiteDie(), 0.16);
  DrawTurnedDie(painter, QPointF(18.0, 7.5), 6.0, 20, 1, WhiteDie());
}

// Yellow and black diagonal warning stripes.
void DrawWarningStripes(QPainter& painter) {
  painter.fillRect(QRectF(0, 0, 70, 23), QColor(0xFF, 0xD0, 0x00));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x10, 0x10, 0x10));
  // A stripe leans 23 pixels to the right over the height of 23, so the first one starts at -23 to
  // reach the top edge at x = 0 to 6; a start at 0 would leave the upper left corner plain. The
  // step of 12 is twice the stripe's width, which makes black and yellow equally wide.
  for (qreal x = -23; x < 70; x += 12) {
    QPainterPath stripe;
    stripe.moveTo(x, 23);
    stripe.lineTo(x + 6, 23);
    stripe.lineTo(x + 29, 0);
    stripe.lineTo(x + 23, 0);
    stripe.closeSubpath();
    painter.drawPath(stripe);
  }
}

// A grey globe with its grid of meridians and parallels, lit from the upper left.
void DrawGlobe(QPainter& painter) {
  const QPointF centre(51, 49.5);
  const qreal radius = 46;
  // The light's centre lies up and to the left of the globe's. The far rim is about 69 pixels from
  // it, beyond the gradient's 62, and keeps the last and darkest colour.
  QRadialGradient sphere(centre + QPointF(-16, -17), radius * 1.35);
  sphere.setColorAt(0.0, QColor(0xF4, 0xF4, 0xF4));
  sphere.setColorAt(0.55, QColor(0xA0, 0xA0, 0xA0));
  sphere.setColorAt(1.0, QColor(0x28, 0x28, 0x28));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sphere);
  painter.drawEllipse(centre, radius, radius);

  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  // The clip keeps land and grid inside the globe. It has to be undone before the outline is
  // drawn, or the outer half of that line would be cut off.
  painter.save();
  painter.setClipPath(disc);
  // Land in a darker grey.
  painter.setBrush(QColor(0x50, 0x50, 0x50, 150));
  QPainterPath land;
  // Three separate outlines share one path; each ends at the point where it started. The
  // half-clear brush lets the shading of the globe show through the land.
  land.moveTo(30, 22);
  land.cubicTo(42, 14, 58, 18, 56, 30);
  land.cubicTo(54, 40, 44, 38, 42, 48);
  land.cubicTo(40, 60, 30, 58, 26, 48);
  land.cubicTo(22, 38, 20, 28, 30, 22);
  land.moveTo(62, 52);
  land.cubicTo(74, 48, 86, 56, 80, 68);
  land.cubicTo(76, 78, 66, 86, 60, 76);
  land.cubicTo(56, 68, 54, 56, 62, 52);
  land.moveTo(64, 14);
  land.cubicTo(72, 10, 84, 18, 78, 26);
  land.cubicTo(74, 30, 66, 26, 64, 14);
  painter.drawPath(land);
  // Grid.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0x30, 0x30, 0x30, 170), 0.8));
  for (const qreal longitude : {20.0, 45.0, 70.0}) {
    // A meridian seen from the front is an ellipse as high as the globe and narrower by the sine
    // of its longitude: 45 degrees gives a half width of about 32.5 of 46. One ellipse draws the
    // meridians on both sides; the middle one has no width and is drawn as a line below.
    const qreal half = radius * std::sin(longitude * std::numbers::pi / 180.0);
    painter.drawEllipse(centre, half, radius);
  }
  painter.drawLine(QPointF(centre.x(), centre.y() - radius),
                   QPointF(centre.x(), centre.y() + radius));
  const qreal tilt = 0.28;  // how far the north pole leans towards the viewer
  for (const qreal latitude : {-50.0, -25.0, 0.0, 25.0, 50.0}) {
    const qreal phi = latitude * std::numbers::pi / 180.0;
    // A parallel is a circle seen at a slant: its centre moves along the tilted axis, its width
    // shrinks with the cosine of the latitude, and its height is the width times the sine of the
    // tilt. For 25 degrees north the centre lies at y = 30.8 and the box is about 83 wide and 23
    // high.
    const qreal y = centre.y() - radius * std::sin(phi) * std::cos(tilt);
    const qreal half = radius * std::cos(phi);
    const QRectF box(centre.x() - half, y - half * std::sin(tilt), 2 * half,
                     2 * half * std::sin(tilt));
    // With the north pole leaning forward the near side of each parallel is the lower half of its
    // ellipse, from 180 to 360 degrees.
    painter.drawArc(box, 180 * 16, 180 * 16);  // the front half
  }
  painter.restore();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.0));
  painter.drawEllipse(centre, radius, radius);
}

// The About window's first picture: a tower of three dice on black.
void DrawDiceTower(QPainter& painter) {
  const qreal edge = 27;
  const QPointF base(39.5, 114);
  // The cubes are drawn from the bottom up, each one side length higher, so that every next cube
  // covers the top face of the one below.
  DrawCube(painter, base, edge, 4, 2, 6);
  DrawCube(painter, base + QPointF(0, -edge), edge, 5, 3, 1);
  DrawCube(painter, base + QPointF(0, -2 * edge), edge, 6, 4, 5);
}

// Its second: a full house on a green card table.
void DrawCardTable(QPainter& painter) {
  QLinearGradient wood(0, 0, 0, 87);
  wood.setColorAt(0, QColor(0x8A, 0x50, 0x20));
  wood.setColorAt(1, QColor(0x50, 0x28, 0x08));
  painter.setPen(Qt::NoPen);
  painter.setBrush(wood);
  painter.drawRoundedRect(QRectF(0.5, 0.5, 149, 86), 10, 10);
  QRadialGradient felt(QPointF(75, 40), 80);
  felt.setColorAt(0, QColor(0x20, 0xA0, 0x40));
  felt.setColorAt(1, QColor(0x00, 0x58, 0x20));
  painter.setBrush(felt);
  // The felt leaves 7 pixels of the wood in sight on each side as the rim of the table.
  painter.drawRoundedRect(QRectF(7, 7, 136, 73), 6, 6);
  DrawTurnedDie(painter, QPointF(30, 30), 20, -14, 3, WhiteDie());
  DrawTurnedDie(painter, QPointF(56, 52), 20, 9, 3, WhiteDie());
  DrawTurnedDie(painter, QPointF(78, 27), 20, 22, 3, WhiteDie());
  DrawTurnedDie(painter, QPointF(104, 50), 20, -6, 5, RedDie());
  DrawTurnedDie(painter, QPointF(124, 28), 20, 15, 5, RedDie());
}

// Paragraphs drawn one below the other in `width`; returns the y below the last.
qreal DrawParagraphs(QPainter& painter, const QFont& font, qreal x, qreal y, qreal width,
                     const QStringList& paragraphs, qreal gap) {
  // The font has to be set before the loop, because boundingRect measures with the painter's
  // current font.
  painter.setFont(font);
  for (const QString& paragraph : paragraphs) {
    const QRectF room(x, y, width, 200);
    const QRectF used = painter.boundingRect(room, Qt::TextWordWrap, paragraph);
    painter.drawText(room, Qt::TextWordWrap, paragraph);
    // The gap is added after the last paragraph as well: heights of 30 and 15 from y = 40 with a
    // gap of 5 put the second paragraph at 75 and return 95.
    y += used.height() + gap;
  }
  return y;
}

// The start notice: a welcome and how to play.
void DrawStartNotice(QPainter& painter) {
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.0));
  painter.setBrush(QColor(0xFF, 0xFF, 0xF4));
  // A line one pixel wide is centred on its path, so the half-pixel offset makes it fill whole
  // pixels along the edge.
  painter.drawRect(QRectF(0.5, 0.5, 330, 187));
  DrawDie(painter, QRectF(10.5, 8.5, 22, 22), 5, RedDie());
  painter.setPen(QColor(0x00, 0x00, 0x50));
  painter.setFont(PictureFont(kSans, 17, true));
  painter.drawText(QRectF(42, 8, 280, 23), Qt::AlignLeft | Qt::AlignVCenter, Utf8(kNoticeHeading));
  painter.setPen(QColor(0x10, 0x10, 0x10));
  QStringList lines;
  for (const std::string_view paragraph : kNoticeParagraphs) lines.append(Utf8(paragraph));
  // The closing line below stands at y = 160 whatever is returned here, so the paragraphs with
  // their gaps have 120 pixels; longer text would run into it.
  DrawParagraphs(painter, PictureFont(kSans, 12), 12, 40, 308, lines, 5);
  painter.setPen(QColor(0x00, 0x00, 0x50));
  painter.setFont(PictureFont(kSans, 12, true));
  painter.drawText(QRectF(12, 160, 308, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   Utf8(kNoticeClosing));
}

// The card with the program's name and version.
void DrawContactCard(QPainter& painter) {
  QLinearGradient card(0, 0, 0, 120);
  card.setColorAt(0, QColor(0xF4, 0xF8, 0xFF));
  card.setColorAt(1, QColor(0xD8, 0xE0, 0xF0));
  painter.setPen(QPen(QColor(0x70, 0x78, 0x90), 1.0));
  painter.setBrush(card);
  painter.drawRoundedRect(QRectF(0.5, 0.5, 219, 119), 8, 8);
  DrawTurnedDie(painter, QPointF(34, 44), 30, -12, 6, GreenDie());
  DrawTurnedDie(painter, QPointF(50, 74), 30, 10, 5, RedDie());
  const QFont title = FittingFont(kSerif, 30, true, true, kName, 130);
  painter.setFont(title);
  painter.setPen(QColor(0x00, 0x00, 0x50));
  painter.drawText(QRectF(76, 22, 140, 44), Qt::AlignCenter, kName);
  painter.setFont(PictureFont(kSans, 15));
  painter.setPen(QColor(0x20, 0x20, 0x40));
  // Name and version become part of the picture, so a change shows once the pictures have been
  // made again.
  painter.drawText(QRectF(76, 66, 140, 24), Qt::AlignCenter, QStringLiteral("Version 1.0"));
}

// The program icon: a red die in front of a green one.
void DrawIcon(QPainter& painter) {
  // The green die goes first so that the red one covers its lower right part.
  DrawTurnedDie(painter, QPointF(11.5, 11.5), 17, -10, 3, GreenDie());
  DrawDie(painter, QRectF(10.5, 10.5, 20, 20), 5, RedDie());
}

}  // namespace

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<PictureDesign>& Designs() {
  // A size has to match the numbers written into its drawing function, as nothing compares them:
  // the dice strip is 3 x 32 by 6 x 32, the small dice 6 x 19 high. Whatever a function draws
  // beyond its size is cut off. The last field is left out, and so false, for all but the icon.
  static const std::vector<PictureDesign> designs = {
      {QStringLiteral("dice"), {96, 192}, Qt::transparent, DrawDieStrip},
      {QStringLiteral("small_dice"), {17, 114}, Qt::transparent, DrawSmallDice},
      {QStringLiteral("title"), {146, 38}, Qt::transparent, DrawMainTitle},
      {QStringLiteral("about_title"), {181, 35}, Qt::black, DrawAboutTitle},
      {QStringLiteral("life_buoy"), {33, 33}, Qt::transparent, DrawLifeBuoy},
      {QStringLiteral("tumbling_dice"), {96, 56}, Qt::transparent, DrawTumblingDice},
      {QStringLiteral("broom"), {22, 21}, Qt::transparent, DrawBroom},
      {QStringLiteral("warning_stripes"), {70, 23}, Qt::transparent, DrawWarningStripes},
      {QStringLiteral("globe"), {102, 99}, Qt::black, DrawGlobe},
      {QStringLiteral("dice_tower"), {79, 118}, Qt::black, DrawDiceTower},
      {QStringLiteral("card_table"), {150, 87}, Qt::black, DrawCardTable},
      {QStringLiteral("start_notice"), {331, 188}, Qt::white, DrawStartNotice},
      {QStringLiteral("contact"), {220, 120}, Qt::white, DrawContactCard},
      {QStringLiteral("icon"), {32, 32}, Qt::transparent, DrawIcon, true},
  };
  return designs;
}

}  // namespace ruvello::pictures
