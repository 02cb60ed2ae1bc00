#pragma once
// TDataSource and TDataLink: how data-aware controls follow a dataset.
//
// A dataset tells each data source attached to it what happened (opened or
// closed, scrolled, a field changed, the state changed, the whole content
// changed); the source forwards it to every TDataLink linked to it and raises
// its own OnDataChange / OnStateChange / OnUpdateData. Before a dataset posts
// it asks every link with a pending change to write it into its field
// (UpdateData), so a control that holds typed text never loses it.
//
// Ownership: neither side owns the other. A source detaches itself from its
// dataset and from its links when destroyed, a dataset from its sources, a
// link from its source; pointers never dangle.
// Threads: one thread, like the datasets.
// Errors: whatever the dataset raises (Edit on a closed dataset raises
// EDatabaseError, a Before event may raise EAbort) passes through unchanged.

#include <functional>
#include <vector>

#include "platform/db/DBTypes.h"

namespace zumar {

class TDataSet;
class TDataSource;
class TField;

// What a dataset reports to its sources. Internal to the layer; controls see
// the TDataLink hooks instead.
enum class TDataEvent {
  deFieldChange,    // a field of the current record changed (info: the field)
  deRecordChange,   // the current record changed as a whole (edit started, refreshed)
  deDataSetChange,  // anything may have changed: opened, posted, cancelled, deleted, inserted
  deDataSetScroll,  // the current record moved (info: distance)
  deLayoutChange,   // the field list changed
  deUpdateRecord,   // about to post: links write their pending changes
  deUpdateState,    // the state changed (browse, edit, insert, inactive)
  deActiveChange,   // opened or closed
  deFocusControl,   // a field asked its control to take the focus
};

// One observer of one data source: a data-aware control, a grid, a detail query.
// Override the hooks you need; the defaults chain as the original platform's
// did: a scroll is reported as a content change, a content change as a change
// of the whole record (RecordChanged(nullptr)).
class TDataLink {
 public:
  TDataLink() = default;
  virtual ~TDataLink();
  TDataLink(const TDataLink&) = delete;
  TDataLink& operator=(const TDataLink&) = delete;

  void SetDataSource(TDataSource* source);
  TDataSource* DataSource() const { return source_; }
  TDataSet* DataSet() const;  // nullptr without a source or without a dataset
  bool Active() const;        // linked to an open dataset
  bool Editing() const;       // the dataset is in edit or insert state
  bool ReadOnly = false;

  // Puts the dataset into edit state when the source allows it (AutoEdit and
  // not ReadOnly); true when the dataset is editing afterwards.
  bool Edit();
  // The control holds a change that its field does not have yet; UpdateData
  // will be called before the dataset posts.
  void Modified() { modified_ = true; }
  bool IsModified() const { return modified_; }
  // Writes the pending change now (UpdateData) and clears the mark.
  void UpdateRecord();

 protected:
  virtual void ActiveChanged() {}
  virtual void DataSetChanged() { RecordChanged(nullptr); }
  virtual void DataSetScrolled(int /*distance*/) { DataSetChanged(); }
  virtual void RecordChanged(TField* /*field*/) {}
  virtual void EditingChanged() {}
  virtual void LayoutChanged() { DataSetChanged(); }
  virtual void UpdateData() {}
  virtual void FocusControl(TField* /*field*/) {}

 private:
  friend class TDataSource;
  void Notify(TDataEvent event, TField* field, int info);
  TDataSource* source_ = nullptr;
  bool modified_ = false;
  bool editing_ = false;
  bool active_ = false;
};

class TDataSource {
 public:
  TDataSource() = default;
  explicit TDataSource(TDataSet* dataset) { SetDataSet(dataset); }
  ~TDataSource();
  TDataSource(const TDataSource&) = delete;
  TDataSource& operator=(const TDataSource&) = delete;

  void SetDataSet(TDataSet* dataset);
  TDataSet* DataSet() const { return dataset_; }
  // dsInactive without a dataset or while disabled.
  TDataSetState State() const;
  // A disabled source tells its links that the dataset is closed.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  // Whether a control may put the dataset into edit state by itself.
  bool AutoEdit = true;

  std::function<void(TDataSource& Sender, TField* Field)> OnDataChange;
  std::function<void(TDataSource& Sender)> OnStateChange;
  std::function<void(TDataSource& Sender)> OnUpdateData;

  const std::vector<TDataLink*>& Links() const { return links_; }

  // Called by the dataset.
  void DataEvent(TDataEvent event, TField* field, int info);

 private:
  friend class TDataLink;
  friend class TDataSet;
  void AddLink(TDataLink* link);
  void RemoveLink(TDataLink* link);
  TDataSet* dataset_ = nullptr;
  std::vector<TDataLink*> links_;
  bool enabled_ = true;
  TDataSetState last_state_ = TDataSetState::dsInactive;
};

}  // namespace zumar
