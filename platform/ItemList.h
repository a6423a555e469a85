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

#include <QAbstractListModel>
#include <algorithm>
#include <cstddef>
#include <memory>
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

  void Clear();
  // Both return the new line's number.
  int Add(std::string text);
  int AddObject(std::string text, std::unique_ptr<TObject> object);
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
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  struct Line {
    std::string text;
    std::unique_ptr<TObject> object;
    bool deleted = false;
  };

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
};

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
