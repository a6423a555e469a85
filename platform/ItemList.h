#pragma once
// TItemList: an ordered list of 8-bit text lines, each optionally carrying one owned object.
//
// It is the model that a TListBox shows. Line numbers count from 0. Between BeginUpdate and
// EndUpdate the views are told nothing; EndUpdate refreshes them once, so a run of thousands of
// appends or deletions costs one view update.
//
// Deleting inside an update is lazy: the line is marked, its object destroyed at once, and the
// marked lines are squeezed out in one pass when a line at or after the first mark is next read,
// appended or deleted, or when the update ends. A walk from the last line to the first that deletes
// as it goes therefore costs linear time, while every read still sees the list as if each deletion
// had moved the later lines up at once.
//
// A line's object either comes from the caller (AddObject) or is made by AddBuilt in storage that
// the list owns: blocks carved from chunks that the list keeps, so tens of thousands of small
// objects cost neither a heap allocation nor a heap release each. Either way the line owns its
// object and destroys it when the line is deleted or the list cleared.

#include <QAbstractListModel>
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace platform {

// Root of the objects that a line can carry; the list destroys them with their lines.
class TObject {
 public:
  virtual ~TObject() = default;
};

class TItemList final : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit TItemList(QObject* parent = nullptr);
  ~TItemList() override;
  TItemList(const TItemList&) = delete;
  TItemList& operator=(const TItemList&) = delete;

  void Clear();
  // Each returns the new line's number.
  int Add(std::string text);
  int AddObject(std::string text, std::unique_ptr<TObject> object);
  // Appends a line of `length` characters carrying a value-initialised T made in the list's own
  // storage, and calls build(char* text, T& object) once to write the text in place and set the
  // object. If build throws, the line is not added.
  template <std::derived_from<TObject> T, class Build>
  int AddBuilt(std::size_t length, Build&& build);
  const std::string& Strings(int i) const;
  // The object of line i, or nullptr when the line carries none.
  TObject* Objects(int i) const;
  // Removes line i and destroys its object; the lines after it move up by one.
  void Delete(int i);
  int Count() const { return static_cast<int>(lines_.size() - pendingDeletes_); }
  // Makes room for `lines` lines in all, so a long run of appends does not move the lines.
  void Reserve(int lines) { lines_.reserve(static_cast<std::size_t>(std::max(lines, 0))); }

  // Updates nest; the views are refreshed when the outermost one ends.
  void BeginUpdate();
  void EndUpdate();

  // QAbstractListModel
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  // The views ask for an index of every line when they lay the rows out; this one checks the row
  // without the general model's round of virtual calls.
  QModelIndex index(int row, int column = 0,
                    const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  // Where a line's object lives: nowhere, on the heap, or in a block of the store (which starts
  // where the most derived object starts, not necessarily at its TObject part).
  enum class Home : std::uint8_t { None, Heap, Store };

  // The list owns the object; a Line is only a record of it, moved freely inside lines_.
  struct Line {
    Line() = default;
    // A line of `length` characters, to be written in place.
    explicit Line(std::size_t length) : text(length, '\0') {}
    Line(std::string lineText, TObject* lineObject)
        : text(std::move(lineText)),
          object(lineObject),
          home(lineObject ? Home::Heap : Home::None) {}

    std::string text;
    TObject* object = nullptr;
    Home home = Home::None;
    std::uint8_t sizeClass = 0;  // of the object's block, when it lives in the store
    bool deleted = false;
  };

  // Blocks of a few fixed sizes for the objects of AddBuilt. A released block goes on a free list
  // of its size and is handed out again; the chunks are given back when the list is destroyed.
  class TObjectStore {
   public:
    static constexpr std::size_t Granule = alignof(std::max_align_t);
    static constexpr std::size_t SizeClasses = 8;  // blocks of 1..8 granules
    static constexpr std::size_t MaxBlock = Granule * SizeClasses;

    static constexpr std::uint8_t ClassOf(std::size_t size) {
      return static_cast<std::uint8_t>((size + Granule - 1) / Granule - 1);
    }
    void* Take(std::uint8_t sizeClass) {
      if (FreeBlock* block = free_[sizeClass]) {
        free_[sizeClass] = block->next;
        return block;
      }
      const std::size_t size = (std::size_t{sizeClass} + 1) * Granule;
      if (used_ + size > carved_) return Carve(size);
      void* block = chunks_[chunk_].get() + used_;
      used_ += size;
      return block;
    }
    void Give(void* block, std::uint8_t sizeClass) noexcept;
    // Forgets every block at once; valid only when no object lives in the store.
    void Reset() noexcept;

   private:
    struct FreeBlock {
      FreeBlock* next;
    };
    static constexpr std::size_t ChunkBytes = 64 * 1024;
    // Moves on to the next chunk, making one if none is kept, and takes a block from it.
    void* Carve(std::size_t size);

    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::size_t chunk_ = 0;   // the chunk being carved
    std::size_t used_ = 0;    // bytes carved from it
    std::size_t carved_ = 0;  // its size, or 0 before the first chunk
    FreeBlock* free_[SizeClasses] = {};
  };

  template <class T>
  static constexpr bool FitsStore = sizeof(T) <= TObjectStore::MaxBlock &&
                                    alignof(T) <= TObjectStore::Granule;

  // Gives `line`, whose text has its length already, a new T; then lets `build` fill both.
  template <class T, class Build>
  void Make(Line& line, Build& build);
  // Appends a finished line, telling the views outside an update; releases its object if that
  // fails.
  int Insert(Line& line);
  // Destroys a line's object and gives its storage back.
  void Release(Line& line) noexcept;
  // Squeezes out the lines marked deleted; afterwards lines_ holds exactly Count() lines.
  void Compact() const;
  // Line i of the list, squeezing out marked lines first where they lie at or before it.
  // Throws std::out_of_range for a line number outside 0..Count()-1.
  Line& LineAt(int i) const;

  mutable std::vector<Line> lines_;
  mutable std::size_t pendingDeletes_ = 0;
  // Index of the lowest marked line; meaningful only while pendingDeletes_ > 0.
  mutable std::size_t firstPending_ = 0;
  int updateDepth_ = 0;
  TObjectStore store_;
};

template <class T, class Build>
void TItemList::Make(Line& line, Build& build) {
  if constexpr (FitsStore<T>) {
    constexpr std::uint8_t sizeClass = TObjectStore::ClassOf(sizeof(T));
    void* block = store_.Take(sizeClass);
    try {
      line.object = ::new (block) T();
    } catch (...) {
      store_.Give(block, sizeClass);
      throw;
    }
    line.home = Home::Store;
    line.sizeClass = sizeClass;
  } else {
    line.object = new T();
    line.home = Home::Heap;
  }
  build(line.text.data(), static_cast<T&>(*line.object));
}

template <std::derived_from<TObject> T, class Build>
int TItemList::AddBuilt(std::size_t length, Build&& build) {
  if (updateDepth_ == 0) {
    // The views hear of the line only when it is finished, so it is made apart.
    Line line(length);
    try {
      Make<T>(line, build);
    } catch (...) {
      Release(line);
      throw;
    }
    return Insert(line);
  }
  Compact();
  Line& line = lines_.emplace_back(length);
  try {
    Make<T>(line, build);
  } catch (...) {
    Release(line);
    lines_.pop_back();
    throw;
  }
  return static_cast<int>(lines_.size() - 1);
}

// Holds an item list in update for the lifetime of a scope.
class TUpdateScope {
 public:
  explicit TUpdateScope(TItemList& list) : list_(list) { list_.BeginUpdate(); }
  ~TUpdateScope() { list_.EndUpdate(); }
  TUpdateScope(const TUpdateScope&) = delete;
  TUpdateScope& operator=(const TUpdateScope&) = delete;

 private:
  TItemList& list_;
};

}  // namespace platform
