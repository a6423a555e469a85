#include "platform/ItemList.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace platform {

TItemList::TItemList(QObject* parent) : QAbstractListModel(parent) {}

TItemList::~TItemList() = default;

void TItemList::Clear() {
  if (updateDepth_ == 0) beginResetModel();
  lines_.clear();
  pendingDeletes_ = 0;
  if (updateDepth_ == 0) endResetModel();
}

int TItemList::Add(std::string text) { return AddObject(std::move(text), nullptr); }

int TItemList::AddObject(std::string text, std::unique_ptr<TObject> object) {
  Compact();
  const int row = static_cast<int>(lines_.size());
  if (updateDepth_ == 0) beginInsertRows(QModelIndex(), row, row);
  lines_.push_back(Line{std::move(text), std::move(object)});
  if (updateDepth_ == 0) endInsertRows();
  return row;
}

const std::string& TItemList::Strings(int i) const { return LineAt(i).text; }

TObject* TItemList::Objects(int i) const { return LineAt(i).object.get(); }

void TItemList::Delete(int i) {
  LineAt(i);
  const auto at = static_cast<std::size_t>(i);
  if (updateDepth_ == 0) {
    beginRemoveRows(QModelIndex(), i, i);
    lines_.erase(lines_.begin() + i);
    endRemoveRows();
    return;
  }
  lines_[at].deleted = true;
  lines_[at].object.reset();
  firstPending_ = pendingDeletes_ == 0 ? at : std::min(firstPending_, at);
  ++pendingDeletes_;
}

void TItemList::BeginUpdate() {
  if (updateDepth_++ == 0) beginResetModel();
}

void TItemList::EndUpdate() {
  assert(updateDepth_ > 0);
  if (--updateDepth_ == 0) {
    Compact();
    endResetModel();
  }
}

void TItemList::Compact() const {
  if (pendingDeletes_ == 0) return;
  const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(firstPending_);
  lines_.erase(std::remove_if(first, lines_.end(), [](const Line& line) { return line.deleted; }),
               lines_.end());
  pendingDeletes_ = 0;
}

TItemList::Line& TItemList::LineAt(int i) const {
  if (pendingDeletes_ != 0 && i >= 0 && static_cast<std::size_t>(i) >= firstPending_) Compact();
  if (i < 0 || static_cast<std::size_t>(i) >= lines_.size()) {
    throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
  }
  return lines_[static_cast<std::size_t>(i)];
}

int TItemList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || updateDepth_ > 0 ? 0 : static_cast<int>(lines_.size());
}

QVariant TItemList::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || updateDepth_ > 0) return {};
  const auto row = static_cast<std::size_t>(index.row());
  if (row >= lines_.size()) return {};
  const std::string& text = lines_[row].text;
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
