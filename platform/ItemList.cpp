#include "platform/ItemList.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

void CheckLine(int i, std::size_t count) {
  if (i < 0 || static_cast<std::size_t>(i) >= count) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
  }
}

}  // namespace

TItemList::TItemList(QObject* parent) : QAbstractListModel(parent) {}

void TItemList::Clear() { Assign({}); }

void TItemList::CheckOwners(const std::vector<TLine>& lines) const {
  for (const TLine& line : lines) {
    const TObjectArena* arena = line.Object.get_deleter().Arena();
    if (arena != nullptr && arena != &arena_) {
      throw std::invalid_argument("A line object made by another list");
    }
  }
}

void TItemList::Assign(std::vector<TLine> lines) {
  CheckOwners(lines);
  beginResetModel();
  // The old lines, and their objects, go when the model is consistent again.
  std::vector<TLine> old = std::exchange(lines_, std::move(lines));
  endResetModel();
}

int TItemList::Add(std::string text) { return AddObject(std::move(text), nullptr); }

int TItemList::AddObject(std::string text, TOwned<TObject> object) {
  std::vector<TLine> line;
  line.push_back({std::move(text), std::move(object)});
  AddLines(std::move(line));
  return Count() - 1;
}

void TItemList::AddLines(std::vector<TLine> lines) {
  if (lines.empty()) return;
  CheckOwners(lines);
  const std::size_t first = lines_.size();
  // Room first, so the views are told of no line that then fails to arrive. Lines that fill an
  // empty list are taken over whole.
  if (first != 0 && lines_.capacity() - first < lines.size()) {
    lines_.reserve(std::max(first + lines.size(), 2 * first));
  }
  beginInsertRows(QModelIndex(), static_cast<int>(first),
                  static_cast<int>(first + lines.size() - 1));
  if (first == 0) {
    lines_.swap(lines);
  } else {
    std::move(lines.begin(), lines.end(), std::back_inserter(lines_));
  }
  endInsertRows();
}

const std::string& TItemList::Strings(int i) const {
  CheckLine(i, lines_.size());
  return lines_[static_cast<std::size_t>(i)].Text;
}

TObject* TItemList::Objects(int i) const {
  CheckLine(i, lines_.size());
  return lines_[static_cast<std::size_t>(i)].Object.get();
}

void TItemList::Delete(int i) {
  CheckLine(i, lines_.size());
  beginRemoveRows(QModelIndex(), i, i);
  TLine gone = std::move(lines_[static_cast<std::size_t>(i)]);
  lines_.erase(lines_.begin() + i);
  endRemoveRows();
}

void TItemList::RemoveFlagged(const std::vector<bool>& flags, int count) {
  const auto first = static_cast<int>(std::find(flags.begin(), flags.end(), true) - flags.begin());
  const int last = first + count - 1;
  // One run of lines goes as removed rows, so the views keep their selection elsewhere; lines
  // from all over the list go as one reset, which costs the views no more than one run.
  const bool oneRun =
      static_cast<std::size_t>(last) < flags.size() &&
      std::all_of(flags.begin() + first, flags.begin() + last + 1, [](bool flag) { return flag; });
  if (oneRun) {
    beginRemoveRows(QModelIndex(), first, last);
  } else {
    beginResetModel();
  }
  std::size_t kept = static_cast<std::size_t>(first);
  for (std::size_t i = kept; i < lines_.size(); ++i) {
    if (!flags[i]) lines_[kept++] = std::move(lines_[i]);
  }
  lines_.resize(kept);  // destroys the removed lines' objects
  if (oneRun) {
    endRemoveRows();
  } else {
    endResetModel();
  }
}

int TItemList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QModelIndex TItemList::index(int row, int column, const QModelIndex& parent) const {
  const bool valid = row >= 0 && row < Count() && column == 0 && !parent.isValid();
  return valid ? createIndex(row, column) : QModelIndex();
}

QVariant TItemList::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Count()) return {};
  const std::string& text = lines_[static_cast<std::size_t>(index.row())].Text;
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
