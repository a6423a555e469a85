#pragma once
// TItemList: an ordered list of text lines (UTF-8), the model that a TListBox shows.
//
// Line numbers count from 0. Every change tells the views at once and exactly once: an append or
// a run of appends (AddLines) as inserted rows, a deletion as removed rows, and a rebuild (Assign,
// Clear) as a reset. The list never changes without its views being told, so they may read it at
// any time.

#include <QAbstractListModel>
#include <string>
#include <vector>

namespace platform {

class TItemList final : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit TItemList(QObject* parent = nullptr);

  void Clear();
  // Replaces every line by `lines`, in their order.
  void Assign(std::vector<std::string> lines);
  // Appends one line; returns its number.
  int Add(std::string text);
  // Appends `lines` at the end, in their order.
  void AddLines(std::vector<std::string> lines);
  // Removes line i; the lines after it move up by one.
  void Delete(int i);

  // Line i's text. Throws std::out_of_range for a line number outside 0..Count()-1.
  const std::string& Strings(int i) const;
  int Count() const { return static_cast<int>(lines_.size()); }

  // QAbstractListModel
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  std::vector<std::string> lines_;
};

}  // namespace platform
