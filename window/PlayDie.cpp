/*
 * Shows one die as a net of six tiles and reports what the player does to it. Clicks and drops
 * leave as signals that carry the die's number; neither changes the letters here. The faces, their
 * spoken names and the die's description are set by Show alone, which takes the complete state
 * each time.
 */
#include "window/PlayDie.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QMimeData>
#include <QVBoxLayout>

namespace window {
namespace {

// Cells of the net, as (row, column), in the order the letters go on: the top face, the row of
// four, the bottom face.
constexpr std::array<std::array<int, 2>, solver::FacesPerDie> FaceCells = {
    {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 1}}};

}  // namespace

TPlayDie::TPlayDie(QWidget* parent, int number) : QWidget(parent), number_(number) {
  setObjectName(QStringLiteral("PlayDie%1").arg(number));
  setAccessibleName(tr("Die %1").arg(number));
  setAcceptDrops(true);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  caption_ = new QLabel(tr("Die %1").arg(number), this);
  auto* net = new QGridLayout;
  net->setSpacing(0);
  for (std::size_t i = 0; i < Faces.size(); ++i) {
    auto* face = new TPlayTile(this, false);
    face->setObjectName(QStringLiteral("PlayDie%1Face%2").arg(number).arg(i + 1));
    Faces[i] = face;
    net->addWidget(face, FaceCells[i][0], FaceCells[i][1]);
    connect(face, &TPlayTile::Picked, this,
            [this](char letter) { emit FacePicked(number_, letter); });
  }
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  column->addWidget(caption_);
  column->addLayout(net);
  // Gives the new faces their empty look and names; it needs all of them to exist.
  Show(0, 0, 0);
}

// Faces fill in alphabetical order, so a letter has no fixed face: adding B to a die with A and C
// moves C from the second face to the third. Faces beyond the last letter get 0.
void TPlayDie::Show(solver::TLetterMask letters, char selected, solver::TLetterMask red) {
  const std::string shown = solver::LettersOf(letters);
  QStringList spoken;
  for (std::size_t i = 0; i < Faces.size(); ++i) {
    const char letter = i < shown.size() ? shown[i] : 0;
    // The test for 0 keeps empty faces from looking selected when `selected` is 0, meaning none.
    Faces[i]->Show(letter, number_, letter != 0 && letter == selected,
                   letter != 0 && (red & solver::LetterBit(letter)) != 0);
    const QString face = letter != 0 ? QString(QLatin1Char(letter)) : tr("empty");
    SetName(Faces[i], tr("Die %1, face %2: %3").arg(number_).arg(i + 1).arg(face));
    if (letter != 0) spoken << QString(QLatin1Char(letter));
  }
  // Written only when it differs, since setting it notifies screen readers.
  if (const QString said = spoken.isEmpty() ? tr("empty") : spoken.join(QLatin1Char(' '));
      said != accessibleDescription())
    setAccessibleDescription(said);
}

void TPlayDie::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers a drop only if the drag was accepted; the content itself is checked in dropEvent.
  if (event->mimeData()->hasFormat(TPlayTile::LetterMime)) event->acceptProposedAction();
}

void TPlayDie::dropEvent(QDropEvent* event) {
  const QByteArray letter = event->mimeData()->data(TPlayTile::LetterMime);
  // Exactly one byte is expected, which also makes front() valid below.
  if (letter.size() != 1) return;
  event->acceptProposedAction();
  emit Dropped(number_, letter.front());
}

}  // namespace window
