/*
 * Carries dataset events to the controls that follow it. A dataset calls TDataSource::DataEvent,
 * which passes the event to each linked TDataLink and then raises the source's own handler; the
 * link turns it into one of its virtual hooks. In the other direction, Edit and UpdateRecord let a
 * control start editing and hand over pending input. Links remember the last active and editing
 * state they reported, and the source its last state, so repeated events do not reach hooks or
 * handlers twice.
 */
#include "platform/db/TDataSource.h"

#include <algorithm>

#include "platform/db/TDataSet.h"

namespace zumar {

TDataLink::~TDataLink() {
  // By now the derived part is destroyed, so hooks called while unlinking resolve to the empty
  // base versions.
  SetDataSource(nullptr);
}

void TDataLink::SetDataSource(TDataSource* source) {
  if (source == source_) return;
  if (source_) source_->RemoveLink(this);
  source_ = source;
  if (source_) source_->AddLink(this);
  const bool active = source_ && source_->State() != dsInactive;
  editing_ = active && (source_->State() == dsEdit || source_->State() == dsInsert);
  // Moving between two open sources does not count as an activation, so the link is told that the
  // content changed instead.
  if (active != active_) {
    active_ = active;
    ActiveChanged();
  } else if (active) {
    DataSetChanged();
  }
}

TDataSet* TDataLink::DataSet() const {
  return source_ ? source_->DataSet() : nullptr;
}

bool TDataLink::Active() const {
  return source_ && source_->State() != dsInactive;
}

bool TDataLink::Editing() const {
  const TDataSetState state = source_ ? source_->State() : dsInactive;
  return state == dsEdit || state == dsInsert;
}

bool TDataLink::Edit() {
  // Active() also guarantees a dataset here, since a source without one reports dsInactive.
  if (!Editing() && source_ && source_->AutoEdit && !ReadOnly && Active()) DataSet()->Edit();
  return Editing();
}

void TDataLink::UpdateRecord() {
  if (!modified_) return;
  // Cleared before the call, so an UpdateData that leads back here does not write twice.
  modified_ = false;
  try {
    UpdateData();
  } catch (...) {
    // What the control holds was not taken: it is still to be written, so
    // leaving the control again meets the same refusal.
    modified_ = true;
    throw;
  }
}

void TDataLink::Notify(TDataEvent event, TField* field, int info) {
  switch (event) {
    case TDataEvent::deActiveChange: {
      const bool active = Active();
      if (active != active_) {
        active_ = active;
        modified_ = false;
        ActiveChanged();
      }
      break;
    }
    case TDataEvent::deFieldChange:
      RecordChanged(field);
      break;
    case TDataEvent::deRecordChange:
      RecordChanged(nullptr);
      break;
    case TDataEvent::deDataSetChange:
      modified_ = false;
      DataSetChanged();
      break;
    case TDataEvent::deDataSetScroll:
      modified_ = false;
      DataSetScrolled(info);
      break;
    case TDataEvent::deLayoutChange:
      LayoutChanged();
      break;
    case TDataEvent::deUpdateRecord:
      UpdateRecord();
      break;
    case TDataEvent::deUpdateState: {
      const bool editing = Editing();
      if (editing != editing_) {
        editing_ = editing;
        // Once editing has ended there is no record to write to, so a pending mark is dropped.
        if (!editing) modified_ = false;
        EditingChanged();
      }
      break;
    }
    case TDataEvent::deFocusControl:
      FocusControl(field);
      break;
  }
}

TDataSource::~TDataSource() {
  // The owner is going away: its handlers must not run any more.
  OnDataChange = nullptr;
  OnStateChange = nullptr;
  OnUpdateData = nullptr;
  // Links are still attached at this point, so they hear that the dataset closed before the loop
  // below unlinks them. That loop ends because each SetDataSource(nullptr) removes the link from
  // links_.
  SetDataSet(nullptr);
  while (!links_.empty()) links_.back()->SetDataSource(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataset) {
  if (dataset == dataset_) return;
  if (dataset_) dataset_->DetachSource(this);
  dataset_ = dataset;
  if (dataset_) dataset_->AttachSource(this);
  DataEvent(TDataEvent::deActiveChange, nullptr, 0);
  DataEvent(TDataEvent::deUpdateState, nullptr, 0);
  // Swapping one open dataset for another leaves each link's active state unchanged, so without
  // this event they would keep showing the old content.
  if (State() != dsInactive) DataEvent(TDataEvent::deDataSetChange, nullptr, 0);
}

TDataSetState TDataSource::State() const {
  return (dataset_ && enabled_) ? dataset_->State() : dsInactive;
}

void TDataSource::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Set before the events, because links answer them by asking State(), which depends on it.
  enabled_ = enabled;
  DataEvent(TDataEvent::deActiveChange, nullptr, 0);
  DataEvent(TDataEvent::deUpdateState, nullptr, 0);
}

void TDataSource::AddLink(TDataLink* link) {
  links_.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link) {
  links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

void TDataSource::DataEvent(TDataEvent event, TField* field, int info) {
  // These two events pass even when disabled, because they are how links learn that the source now
  // reports dsInactive.
  if (!enabled_ && event != TDataEvent::deActiveChange && event != TDataEvent::deUpdateState)
    return;
  // A link may unlink itself (or others) while being told; walk a copy and
  // skip those gone meanwhile.
  const std::vector<TDataLink*> links = links_;
  for (TDataLink* link : links)
    if (std::find(links_.begin(), links_.end(), link) != links_.end())
      link->Notify(event, field, info);
  switch (event) {
    case TDataEvent::deFieldChange:
    case TDataEvent::deRecordChange:
      if (OnDataChange) OnDataChange(*this, field);
      break;
    case TDataEvent::deDataSetChange:
    case TDataEvent::deDataSetScroll:
    case TDataEvent::deActiveChange:
      // Closing also arrives as deActiveChange, but OnDataChange is raised only while there is an
      // open dataset to read.
      if (OnDataChange && State() != dsInactive) OnDataChange(*this, nullptr);
      break;
    case TDataEvent::deUpdateRecord:
      if (OnUpdateData) OnUpdateData(*this);
      break;
    case TDataEvent::deUpdateState:
      if (State() != last_state_) {
        last_state_ = State();
        if (OnStateChange) OnStateChange(*this);
      }
      break;
    default:
      break;
  }
}

}  // namespace zumar
