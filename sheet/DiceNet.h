#pragma once
// The net of a die, the one shape the sheet draws wherever a die is: a cross of six squares, a
// column of four faces (top, front, bottom, back) with one face either side of the front one.
// Blank (page 1, to fill in) it is the six faces' outline and the lines between them; to make
// (page 3) it adds seven grey glue tabs that close the seven seams of the folded cube (the two
// side faces have none), with solid cut lines and dashed fold lines.
//
// Geometry is in units of a face, the net upright, its box's top-left corner at (0, 0): the
// column of four at x 1..2, the side faces at y 1..2. The tabs reach TabDepth beyond the
// outline: either side of the top, bottom and back faces and below the back face. The die's
// name stands in the free corner right of the bottom face.

#include <QPointF>
#include <QString>
#include <string>
#include <string_view>

namespace sheet {

class TSheetPainter;

inline constexpr double TabDepth = 0.2;  // a tab's depth; its ends slope at 45 degrees
inline constexpr double NetColumns = 3;
// The net's height without tabs and with the one tab below it.
inline constexpr double BlankNetRows = 4;
inline constexpr double NetRows = BlankNetRows + TabDepth;
// The column of four with its tabs spans x ColumnLeft..ColumnRight; the top face is its only
// part above y 1, so the top corners of the box are free.
inline constexpr double ColumnLeft = 1 - TabDepth;
inline constexpr double ColumnRight = 2 + TabDepth;

// The letters that read as another when the die is turned (M and W, N and Z): the nets
// underline them, so that the face shows which way is up.
inline constexpr std::string_view TurnedLookalikes = "MNWZ";

// Draws one net upright with faces of `face` device units and its box's top-left corner at
// `origin`. With `letters` empty the net is blank; otherwise the die to make, its letters on
// the faces in reading order (top, left, front, right, bottom, back), upright.
void DrawNet(TSheetPainter& sheet, QPointF origin, double face, const QString& name,
             const std::string& letters);

}  // namespace sheet
