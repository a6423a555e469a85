#include "platform/ItemList.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

namespace platform {

void* TItemList::TObjectStore::Take(std::uint8_t sizeClass) {
  if (FreeBlock* block = free_[sizeClass]) {
    free_[sizeClass] = block->next;
    return block;
  }
  const std::size_t size = (std::size_t{sizeClass} + 1) * Granule;
  if (chunk_ < chunks_.size() && used_ + size > ChunkBytes) {
    ++chunk_;
    used_ = 0;
  }
  if (chunk_ == chunks_.size()) {
    chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(ChunkBytes));
    used_ = 0;
  }
  void* block = chunks_[chunk_].get() + used_;
  used_ += size;
  return block;
}

void TItemList::TObjectStore::Give(void* block, std::uint8_t sizeClass) noexcept {
  auto* free = ::new (block) FreeBlock{free_[sizeClass]};
  free_[sizeClass] = free;
}

void TItemList::TObjectStore::Reset() noexcept {
  chunk_ = 0;
  used_ = 0;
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
      // The block starts at the most derived object, which need not be where its TObject is.
      void* block = dynamic_cast<void*>(line.object);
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
  // Every object goes, so the store is emptied at once instead of block by block.
  for (Line& line : lines_) {
    if (line.home == Home::Store) {
      line.object->~TObject();
    } else if (line.home == Home::Heap) {
      delete line.object;
    }
  }
  lines_.clear();
  store_.Reset();
  pendingDeletes_ = 0;
  if (updateDepth_ == 0) endResetModel();
}

int TItemList::Add(std::string text) { return AddObject(std::move(text), nullptr); }

int TItemList::AddObject(std::string text, std::unique_ptr<TObject> object) {
  Line line{std::move(text), object.get(), object ? Home::Heap : Home::None};
  object.release();
  return Insert(line);
}

int TItemList::Insert(Line& line) {
  try {
    Compact();
    const int row = static_cast<int>(lines_.size());
    if (updateDepth_ == 0) {
      lines_.reserve(lines_.size() + 1);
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

QVariant TItemList::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || updateDepth_ > 0) return {};
  const auto row = static_cast<std::size_t>(index.row());
  if (row >= lines_.size()) return {};
  const std::string& text = lines_[row].text;
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform
