#pragma once

#include <functional>
#include <string>

#include "platform/base/Variant.h"
#include "platform/db/TDataSource.h"
#include "platform/ui/Editors.h"
#include "platform/ui/ExtCtrls.h"

// Data-aware controls: each shows one field of the current record of its
// data source and writes what the user changes back into that field. Typing
// or choosing puts the dataset into edit state first (when the source allows
// it); a control that cannot edit refuses the input. The change reaches the
// field when the focus leaves the control or the dataset posts, whichever
// comes first; scrolling shows the new record's value.
//
// Ownership: a control never owns its data source or dataset; it unlinks
// itself when either goes.
//
// Errors: writing a field passes the dataset's errors through (EDatabaseError,
// EConvertError); on exit they keep the focus in the control.

namespace zumar {

class TField;

// The link of one control to one field.
class TFieldDataLink : public TDataLink {
 public:
  const std::string& FieldName() const { return field_name_; }
  void SetFieldName(std::string name);
  TField* Field() const { return field_; }
  // Linked to an open dataset and a field that can be written.
  bool CanModify() const;

  std::function<void()> OnDataChange;
  std::function<void()> OnEditingChange;
  std::function<void()> OnUpdateData;
  std::function<void()> OnActiveChange;

 protected:
  void ActiveChanged() override;
  void LayoutChanged() override;
  void RecordChanged(TField* field) override;
  void EditingChanged() override;
  void UpdateData() override;

 private:
  void UpdateField();
  std::string field_name_;
  TField* field_ = nullptr;
};

// What every data-aware control offers: its source, field and link.
#define ZUMAR_DATA_AWARE                 \
 public:                                 \
  TDataSource* DataSource() const {      \
    return link_.DataSource();           \
  }                                      \
  void SetDataSource(TDataSource* s) {   \
    link_.SetDataSource(s);              \
  }                                      \
  const std::string& DataField() const { \
    return link_.FieldName();            \
  }                                      \
  void SetDataField(std::string f) {     \
    link_.SetFieldName(std::move(f));    \
  }                                      \
  TField* Field() const {                \
    return link_.Field();                \
  }                                      \
  TFieldDataLink& DataLink() {           \
    return link_;                        \
  }                                      \
                                         \
 private:                                \
  TFieldDataLink link_;                  \
  bool updating_ = false;

class TDBEdit : public TCustomMaskEdit {
  ZUMAR_DATA_AWARE
 public:
  explicit TDBEdit(TComponent* AOwner);
  void DoEnter() override;
  // Stores the text in the field first: a text the field cannot read is
  // refused with its message, keeping the focus and the text here. Once the
  // text is stored the edit shows the field as it shows it unfocused (a "9"
  // typed in an amount shows "9,00").
  void DoExit() override;
  // Characters that can never belong to the field's value are dropped.
  void KeyPress(TChar& key) override;

 protected:
  void Change() override;

 private:
  void DataChange();
  bool leaving_ = false;    // the focus is on its way out
  int max_from_field_ = 0;  // the MaxLength taken from the field's size
};

class TDBMemo : public TCustomMemo {
  ZUMAR_DATA_AWARE
 public:
  explicit TDBMemo(TComponent* AOwner);
  void DoExit() override;
  void KeyPress(TChar& key) override;

 protected:
  void Change() override;

 private:
  int max_from_field_ = 0;  // the MaxLength taken from the field's size
};

class TDBText : public TCustomLabel {
  ZUMAR_DATA_AWARE
 public:
  explicit TDBText(TComponent* AOwner);
};

class TDBCheckBox : public TCustomCheckBox {
  ZUMAR_DATA_AWARE
 public:
  explicit TDBCheckBox(TComponent* AOwner);
  // Texts stored for checked and unchecked; several accepted values may be
  // given separated by ";" (the first is written).
  std::string ValueChecked = "True";
  std::string ValueUnchecked = "False";
  void Toggle() override;
  void DoExit() override;

 private:
  void DataChange();
};

class TDBRadioGroup : public TCustomRadioGroup {
  ZUMAR_DATA_AWARE
 public:
  explicit TDBRadioGroup(TComponent* AOwner);
  // Values stored per item; without them the item's caption is stored.
  TStrings& Values() { return values_; }
  // A read-only group shows its field and refuses the user's choice.
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool v) { read_only_ = v; }
  // The stored value of the chosen item; empty when none is chosen.
  std::string Value() const;
  void ClickItem(int index) override;
  void DoExit() override;
  // Runs after the group's value changed, by a click or by the record.
  TNotifyEvent OnChange;

 private:
  void DataChange();
  void ValueChanged();
  TStrings values_;
  bool read_only_ = false;
  std::string value_;
};

class TDBComboBox : public TCustomComboBox {
  ZUMAR_DATA_AWARE
 public:
  explicit TDBComboBox(TComponent* AOwner);
  void Choose(int index) override;
  void KeyPress(TChar& key) override;
  void DoExit() override;

 protected:
  void Change() override;

 private:
  void DataChange();
};

// A combo box over a list dataset: shows the list field of the row whose key
// field matches its value, and selects by key. Bound to a field it stores
// the key there; unbound it keeps the key itself. Setting the key moves the
// list dataset to that row.
class TDBLookupComboBox : public TCustomControl {
  ZUMAR_DATA_AWARE
 public:
  explicit TDBLookupComboBox(TComponent* AOwner);
  ~TDBLookupComboBox() override;

  TDataSource* ListSource() const { return list_source_; }
  void SetListSource(TDataSource* s) { list_source_ = s; }
  std::string KeyField;
  std::string ListField;
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool v) { read_only_ = v; }

  Variant KeyValue() const;
  void SetKeyValue(const Variant& key);
  // The list field of the selected row.
  std::string ListText() const;

  TNotifyEvent OnCloseUp;
  // The user's choice of the list row with this key: edit, store, click, close-up.
  void Choose(const Variant& key);

 private:
  void DataChange();
  TDataSource* list_source_ = nullptr;
  Variant key_;
  bool read_only_ = false;
};

class TDBDateEdit : public TCustomDateEdit {
  ZUMAR_DATA_AWARE
 public:
  explicit TDBDateEdit(TComponent* AOwner);
  void DoExit() override;
  void KeyPress(TChar& key) override;

 protected:
  void Change() override;

 private:
  void DataChange();
};

enum class TNavigateBtn {
  nbFirst,
  nbPrior,
  nbNext,
  nbLast,
  nbInsert,
  nbDelete,
  nbEdit,
  nbPost,
  nbCancel,
  nbRefresh
};

// Buttons that move through and edit the dataset of its source.
class TDBNavigator : public TCustomPanel {
 public:
  explicit TDBNavigator(TComponent* AOwner);
  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* s) { link_.SetDataSource(s); }
  // Asks "Excluir registro?" before deleting.
  bool ConfirmDelete = true;
  std::function<void(TObject* Sender, TNavigateBtn Button)> OnClick;
  // The click of one button.
  void BtnClick(TNavigateBtn button);

 private:
  TDataLink link_;
};

}  // namespace zumar
