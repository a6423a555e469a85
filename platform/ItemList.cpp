/*
 * Keeps the lines in a vector and brackets each change with the begin and end calls that Qt's
 * model contract requires, so attached views stay in step. Clear goes through Assign and Add
 * through AddLines, which leaves one place for each kind of notification.
 */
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

void TItemList::Assign(std::vector<std::string> lines) {
  beginResetModel();
  lines_ = std::move(lines);
  endResetModel();
}

int TItemList::Add(std::string text) {
  std::vector<std::string> line;
  line.push_back(std::move(text));
  AddLines(std::move(line));
  return Count() - 1;
}

void TItemList::AddLines(std::vector<std::string> lines) {
  // An empty run would announce a last row before its first, which the insert notification does
  // not allow.
  if (lines.empty()) return;
  const std::size_t first = lines_.size();
  // Room first, so the views are told of no line that then fails to arrive.
  if (lines_.capacity() - first < lines.size()) {
    // At least doubling keeps repeated single appends cheap: 100 full lines plus 1 reserve 200,
    // plus 300 reserve 400.
    lines_.reserve(std::max(first + lines.size(), 2 * first));
  }
  // Row numbers are inclusive: 2 lines added to 3 are rows 3 to 4.
  beginInsertRows(QModelIndex(), static_cast<int>(first),
                  static_cast<int>(first + lines.size() - 1));
  if (first == 0) {
    lines_.swap(lines);
  } else {
    lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()),
                  std::make_move_iterator(lines.end()));
  }
  endInsertRows();
}

void TItemList::Delete(int i) {
  // Checked before the removal is announced, so a bad number throws without leaving the views in a
  // half-finished change.
  CheckLine(i, lines_.size());
  beginRemoveRows(QModelIndex(), i, i);
  lines_.erase(lines_.begin() + i);
  endRemoveRows();
}

const std::string& TItemList::Strings(int i) const {
  CheckLine(i, lines_.size());
  return lines_[static_cast<std::size_t>(i)];
}

// The list is flat: only the invalid root index has rows.
int TItemList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant TItemList::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  return QString::fromStdString(lines_[static_cast<std::size_t>(index.row())]);
}

}  // namespace platform
