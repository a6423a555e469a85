#include "platform/ItemList.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace platform {

void* TItemList::TObjectStore::Carve(std::size_t size) {
  if (carved_ != 0) ++chunk_;
  if (chunk_ == chunks_.size()) {
    chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(ChunkBytes));
  }
  carved_ = ChunkBytes;
  used_ = size;
  return chunks_[chunk_].get();
}

void TItemList::TObjectStore::Give(void* block, std::uint8_t sizeClass) noexcept {
  auto* free = ::new (block) FreeBlock{free_[sizeClass]};
  free_[sizeClass] = free;
}

void TItemList::TObjectStore::Reset() noexcept {
  chunk_ = 0;
  used_ = 0;
  carved_ = 0;
  std::fill(std::begin(free_), std::end(free_), nullptr);
}

TItemList::TItemList(QObject* parent) : QAbstractListModel(parent) {}

TItemList::~TItemList() {
  for (Line& line : lines_) Release(line);
}

void TItemList::Release(Line& line) noexcept {
  switch (line.home) {
    case Home::None:
      break;
    case Home::Heap:
      delete line.object;
      break;
    case Home::Store: {
      void* block = dynamic_cast<void*>(line.object);  // the most derived object's start
      line.object->~TObject();
      store_.Give(block, line.sizeClass);
      break;
    }
  }
  line.object = nullptr;
  line.home = Home::None;
}

void TItemList::Clear() {
  if (updateDepth_ == 0) beginResetModel();
  for (Line& line : lines_) Release(line);
  lines_.clear();
  store_.Reset();  // every block is free now: carving starts afresh from the first chunk
  pendingDeletes_ = 0;
  if (updateDepth_ == 0) endResetModel();
}

int TItemList::Add(std::string text) { return AddObject(std::move(text), nullptr); }

int TItemList::AddObject(std::string text, std::unique_ptr<TObject> object) {
  Line line(std::move(text), object.release());
  return Insert(line);
}

int TItemList::Insert(Line& line) {
  try {
    Compact();
    const int row = static_cast<int>(lines_.size());
    if (updateDepth_ == 0) {
      // Room first, so the views are told of no line that then fails to arrive.
      if (lines_.size() == lines_.capacity())
        lines_.reserve(std::max<std::size_t>(16, 2 * lines_.size()));
      beginInsertRows(QModelIndex(), row, row);
      lines_.push_back(std::move(line));
      endInsertRows();
    } else {
      lines_.push_back(std::move(line));
    }
    return row;
  } catch (...) {
    Release(line);
    throw;
  }
}

const std::string& TItemList::Strings(int i) const { return LineAt(i).text; }

TObject* TItemList::Objects(int i) const { return LineAt(i).object; }

void TItemList::Delete(int i) {
  Line& line = LineAt(i);
  const auto at = static_cast<std::size_t>(i);
  Release(line);
  if (updateDepth_ == 0) {
    beginRemoveRows(QModelIndex(), i, i);
    lines_.erase(lines_.begin() + i);
    endRemoveRows();
    return;
  }
  line.deleted = true;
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

QModelIndex TItemList::index(int row, int column, const QModelIndex& parent) const {
  const bool valid = row >= 0 && column == 0 && !parent.isValid() && updateDepth_ == 0 &&
                     static_cast<std::size_t>(row) < lines_.size();
  return valid ? createIndex(row, column) : QModelIndex();
}

QVariant TItemList::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || updateDepth_ > 0) return {};
  const auto row = static_cast<std::size_t>(index.row());
  if (row >= lines_.size()) return {};
  const std::string& text = lines_[row].text;
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
