#pragma once
// TItemList: an ordered list of 8-bit text lines, each optionally carrying one owned object.
//
// It is the model that a TListBox shows. Line numbers count from 0. Every change tells the views
// at once and exactly once: an append or a run of appends (AddLines) as inserted rows, a deletion
// as removed rows, a batch removal (RemoveIf) as removed rows where the lines it removes form one
// run and as a reset otherwise, and a rebuild (Assign, Clear) as a reset. The list never changes
// without its views being told, so they may read it at any time.

#include <QAbstractListModel>
#include <concepts>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Root of the objects that a line can carry; the list destroys them with their lines.
class TObject {
 public:
  virtual ~TObject() = default;
};

// Where a list's own line objects live (TItemList::MakeObject): a monotonic buffer that hands
// out storage without a heap allocation each, and is given back whole once none of its objects
// lives any more.
class TObjectArena {
 public:
  void* Allocate(std::size_t size, std::size_t align) {
    void* block = buffer_.allocate(size, align);
    ++living_;
    return block;
  }
  void Forget() noexcept {
    if (--living_ == 0) buffer_.release();
  }

 private:
  std::pmr::monotonic_buffer_resource buffer_;
  std::size_t living_ = 0;
};

// Destroys a line's object: one from `new` with delete, one from a list's arena in place.
class TObjectDeleter {
 public:
  TObjectDeleter() = default;
  // As std::unique_ptr<T> holds an object from `new`.
  template <class T>
  TObjectDeleter(std::default_delete<T>) noexcept {}  // NOLINT(google-explicit-constructor)
  explicit TObjectDeleter(TObjectArena* arena) noexcept : arena_(arena) {}
  const TObjectArena* Arena() const { return arena_; }
  void operator()(TObject* object) const noexcept {
    if (arena_ == nullptr) {
      delete object;
      return;
    }
    object->~TObject();
    arena_->Forget();
  }

 private:
  TObjectArena* arena_ = nullptr;
};

template <class T>
using TOwned = std::unique_ptr<T, TObjectDeleter>;

class TItemList final : public QAbstractListModel {
  Q_OBJECT

 public:
  // A line and the object it owns, if any.
  struct TLine {
    std::string Text;
    TOwned<TObject> Object;
  };

  explicit TItemList(QObject* parent = nullptr);

  void Clear();
  // Replaces every line by `lines`, in their order.
  void Assign(std::vector<TLine> lines);
  // Each returns the new line's number.
  int Add(std::string text);
  int AddObject(std::string text, TOwned<TObject> object);
  // Appends `lines` at the end, in their order.
  void AddLines(std::vector<TLine> lines);
  // Assign, AddObject and AddLines take objects from `new` or from this list's MakeObject, and
  // throw std::invalid_argument for one made by another list.

  // A new T for a line of this list, made without a heap allocation: tens of thousands of small
  // objects then cost neither an allocation nor a release each. It belongs to a line of this
  // list, or is dropped, before the list goes.
  template <std::derived_from<TObject> T>
  TOwned<T> MakeObject() {
    void* block = arena_.Allocate(sizeof(T), alignof(T));
    try {
      return TOwned<T>(::new (block) T(), TObjectDeleter(&arena_));
    } catch (...) {
      arena_.Forget();
      throw;
    }
  }

  // Line i's text and object (nullptr when it carries none). Throw std::out_of_range for a line
  // number outside 0..Count()-1.
  const std::string& Strings(int i) const;
  TObject* Objects(int i) const;
  int Count() const { return static_cast<int>(lines_.size()); }

  // Removes line i and destroys its object; the lines after it move up by one.
  void Delete(int i);
  // Asks `remove(i, text)` of every line from the last (Count() - 1) to the first, with the list
  // unchanged while it asks, then removes the lines it answered true for in one pass, keeping
  // the order of the others. Returns how many it removed.
  template <class Remove>
  int RemoveIf(Remove&& remove);

  // QAbstractListModel
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // The views ask for an index of every line when they lay the rows out; this one checks the row
  // without the general model's round of virtual calls.
  QModelIndex index(int row, int column = 0,
                    const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  // Throws std::invalid_argument when one of `lines` carries an object that another list made:
  // it would outlive that list's arena.
  void CheckOwners(const std::vector<TLine>& lines) const;
  // Removes the lines whose flag is set (flags[i] for line i), telling the views once.
  void RemoveFlagged(const std::vector<bool>& flags, int count);

  TObjectArena arena_;  // declared before the lines: it outlives their objects
  std::vector<TLine> lines_;
};

template <class Remove>
int TItemList::RemoveIf(Remove&& remove) {
  std::vector<bool> flags(lines_.size());
  int count = 0;
  for (int i = Count() - 1; i >= 0; --i) {
    if (remove(i, std::as_const(lines_[static_cast<std::size_t>(i)].Text))) {
      flags[static_cast<std::size_t>(i)] = true;
      ++count;
    }
  }
  if (count > 0) RemoveFlagged(flags, count);
  return count;
}

}  // namespace platform
