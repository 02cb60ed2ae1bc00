/*
 * Binds edits, memos, labels, check boxes, radio groups, combo boxes and date edits to a field of
 * a dataset's current record, and drives the dataset from a navigator panel. Dataset events arrive
 * through TFieldDataLink: OnDataChange copies the field into the control, and OnUpdateData copies
 * the control back into the field. User input has to pass CanModify and Edit before it is
 * accepted; the link is then marked Modified, and losing the focus calls UpdateRecord. In the text
 * controls the updating_ flag, raised by Muted, keeps text set from the field from being taken for
 * typing.
 */
#include "platform/ui/DBCtrls.h"

#include <cctype>

#include "platform/base/Convert.h"
#include "platform/base/Exceptions.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace zumar {
namespace {

// Backspace (8) and everything from the space (32) up count as editing; Enter (13) and Escape (27)
// do not, so callers that care about them test them separately.
bool IsEditingChar(TChar key) {
  return key == 8 || key >= 32;
}

// Several accepted texts separated by ";", compared ignoring case.
bool MatchesAny(const std::string& text, const std::string& values) {
  std::size_t start = 0;
  // The bound is inclusive so that an empty last entry is still compared: with "S;" the second
  // pass starts at 2, equal to the size, and substr yields "". For "S;Y" and the text "y", the
  // passes compare "S", then "Y", which matches.
  while (start <= values.size()) {
    const std::size_t end = values.find(';', start);
    const std::string one =
        values.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (one.size() == text.size()) {
      bool same = true;
      for (std::size_t i = 0; i < one.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(one[i])) !=
            std::tolower(static_cast<unsigned char>(text[i])))
          same = false;
      if (same) return true;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// Without a ";" find returns npos and substr gives the whole text; "S;Y" gives "S".
std::string FirstValue(const std::string& values) {
  return values.substr(0, values.find(';'));
}

// Runs `f` with the control's own change notifications muted.
template <class F>
void Muted(bool& flag, F&& f) {
  // The previous value is put back rather than false, so a muted call nested in another leaves the
  // outer one muted.
  const bool previous = flag;
  flag = true;
  try {
    f();
  } catch (...) {
    flag = previous;
    throw;
  }
  flag = previous;
}

}  // namespace

void TFieldDataLink::SetFieldName(std::string name) {
  field_name_ = std::move(name);
  UpdateField();
}

// Looks the field up anew by name, since opening, closing or a layout change can make the held
// pointer obsolete. OnDataChange runs even when the result is null, which lets the control blank
// itself.
void TFieldDataLink::UpdateField() {
  field_ = (Active() && !field_name_.empty()) ? DataSet()->FindField(field_name_) : nullptr;
  if (OnDataChange) OnDataChange();
}

// Fields of a kind other than fkData are refused. The null test on field_ must stay ahead of the
// calls through it, and Active() ahead of DataSet().
bool TFieldDataLink::CanModify() const {
  return !ReadOnly && field_ != nullptr && !field_->ReadOnly && field_->FieldKind() == fkData &&
         Active() && DataSet()->CanModify();
}

void TFieldDataLink::ActiveChanged() {
  UpdateField();
  if (OnActiveChange) OnActiveChange();
}

void TFieldDataLink::LayoutChanged() {
  UpdateField();
}

void TFieldDataLink::RecordChanged(TField* field) {
  // A null field means the whole record may have changed; otherwise only news of this link's own
  // field matters.
  if (field == nullptr || field == field_) {
    if (OnDataChange) OnDataChange();
  }
}

void TFieldDataLink::EditingChanged() {
  if (OnEditingChange) OnEditingChange();
}

void TFieldDataLink::UpdateData() {
  if (OnUpdateData) OnUpdateData();
}

namespace {

// A text field's size stops the typing, as the edit's own MaxLength does: the
// column could not hold more. A limit the form gave the edit is kept.
void FitMaxLength(TCustomEdit& edit, const TField* field, int& from_field) {
  // A limit is replaced only if it is 0 or the one set here earlier. With from_field 0, a form's
  // limit of 10 stays; with no limit, a text field of size 30 sets 30, a later one of size 20 sets
  // 20, and a non-text field goes back to 0.
  if (edit.MaxLength() != 0 && edit.MaxLength() != from_field) return;
  from_field = field != nullptr && field->IsText() ? field->Size() : 0;
  edit.SetMaxLength(from_field);
}

}  // namespace

TDBEdit::TDBEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {
  link_.OnDataChange = [this] { DataChange(); };
  link_.OnUpdateData = [this] {
    // The mask check comes before the store, so an exception from it leaves the field as it was.
    ValidateEdit();
    if (Field() != nullptr) Field()->SetText(Text());
  };
}

void TDBEdit::DataChange() {
  // Shows the editable text while the user can type here, and the formatted text otherwise. The
  // mask is set before the text because the choice below depends on IsMasked().
  Muted(updating_, [this] {
    TField* field = Field();
    FitMaxLength(*this, field, max_from_field_);
    if (field == nullptr) {
      SetEditMask("");
      SetText("");
      return;
    }
    SetEditMask(field->EditMask);
    // A masked text shows through this edit's own mask.
    if (Focused() && !leaving_ && link_.CanModify())
      SetText(field->Text());
    else if (IsMasked() && field->IsText() && !field->IsNull())
      SetEditText(field->DisplayText());
    else
      SetText(field->DisplayText());
  });
}

void TDBEdit::Change() {
  // Only a change that did not come from the field marks the link as modified.
  if (!updating_) link_.Modified();
  TCustomMaskEdit::Change();
}

void TDBEdit::DoEnter() {
  // Swaps the formatted text for the editable one on entry; muted, because merely entering the
  // edit must not count as a change.
  if (Field() != nullptr && link_.CanModify())
    Muted(updating_, [this] { SetText(Field()->Text()); });
  TCustomMaskEdit::DoEnter();
}

void TDBEdit::DoExit() {
  RefuseUnreadableInput([this] { link_.UpdateRecord(); });
  // The edit may still report Focused() at this point; the flag makes DataChange choose the
  // display text all the same.
  leaving_ = true;
  try {
    DataChange();
    TCustomMaskEdit::DoExit();
  } catch (...) {
    // An exit handler that refuses keeps the focus: the value is edited again.
    leaving_ = false;
    // With leaving_ cleared first, this brings back the editable text if the focus stayed.
    if (Focused()) DataChange();
    throw;
  }
  leaving_ = false;
}

void TDBEdit::KeyPress(TChar& key) {
  if (key == 27 && Field() != nullptr) {
    DataChange();  // Escape puts the field's value back
    key = 0;
    return;
  }
  if (!IsEditingChar(key)) return;
  // Tested before Edit(), so a character the field rejects does not put the dataset into edit
  // state. Backspace is exempt, being no part of a value.
  if (key != 8 && Field() != nullptr && !Field()->IsValidChar(key)) {
    key = 0;
    return;
  }
  // Edit() comes last, so it is tried only when the control and the field both allow writing.
  if (ReadOnly() || !link_.CanModify() || !link_.Edit()) {
    key = 0;
    return;
  }
  TCustomMaskEdit::KeyPress(key);
}

TDBMemo::TDBMemo(TComponent* AOwner) : TCustomMemo(AOwner) {
  link_.OnDataChange = [this] {
    FitMaxLength(*this, Field(), max_from_field_);
    Muted(updating_, [this] { SetText(Field() != nullptr ? Field()->AsString() : std::string()); });
  };
  link_.OnUpdateData = [this] {
    if (Field() != nullptr) Field()->SetAsString(Text());
  };
}

void TDBMemo::Change() {
  if (!updating_) link_.Modified();
  TCustomMemo::Change();
}

void TDBMemo::DoExit() {
  link_.UpdateRecord();
  TCustomMemo::DoExit();
}

void TDBMemo::KeyPress(TChar& key) {
  // Enter is tested as well, because in a memo it changes the text by adding a line break.
  if ((IsEditingChar(key) || key == 13) && (ReadOnly() || !link_.CanModify() || !link_.Edit())) {
    key = 0;
    return;
  }
  TCustomMemo::KeyPress(key);
}

TDBText::TDBText(TComponent* AOwner) : TCustomLabel(AOwner) {
  link_.OnDataChange = [this] {
    SetCaption(Field() != nullptr ? Field()->DisplayText() : std::string());
  };
}

TDBCheckBox::TDBCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {
  link_.OnDataChange = [this] { DataChange(); };
  link_.OnUpdateData = [this] {
    TField* field = Field();
    if (field == nullptr) return;
    // The grayed state is stored as null; a boolean field takes the state itself, and other fields
    // take the first of the accepted texts.
    if (State() == cbGrayed)
      field->Clear();
    else if (field->DataType() == ftBoolean)
      field->SetAsBoolean(Checked());
    else
      field->SetAsString(FirstValue(Checked() ? ValueChecked : ValueUnchecked));
  };
}

void TDBCheckBox::DataChange() {
  Muted(updating_, [this] {
    TField* field = Field();
    // Unchecked is the fallback: a missing field, or a text that matches nothing in ValueChecked,
    // ends here without ValueUnchecked being consulted.
    TCheckBoxState state = cbUnchecked;
    if (field != nullptr && field->IsNull())
      state = AllowGrayed() ? cbGrayed : cbUnchecked;
    else if (field != nullptr && field->DataType() == ftBoolean)
      state = field->AsBoolean() ? cbChecked : cbUnchecked;
    else if (field != nullptr && MatchesAny(field->AsString(), ValueChecked))
      state = cbChecked;
    if (state != State()) {
      // The program showing the field's value is no click of the user.
      TNotifyEvent click = std::move(OnClick);
      // Moving from a handler need not leave it empty, so it is cleared explicitly before
      // SetState; both the normal and the failing path put it back.
      OnClick = nullptr;
      try {
        SetState(state);
      } catch (...) {
        OnClick = std::move(click);
        throw;
      }
      OnClick = std::move(click);
    }
  });
}

void TDBCheckBox::Toggle() {
  // Edit state is obtained before the box flips, so a refusal leaves the box as it was.
  if (!link_.CanModify() || !link_.Edit()) return;
  TCustomCheckBox::Toggle();
  link_.Modified();
}

void TDBCheckBox::DoExit() {
  link_.UpdateRecord();
  TCustomCheckBox::DoExit();
}

TDBRadioGroup::TDBRadioGroup(TComponent* AOwner) : TCustomRadioGroup(AOwner) {
  link_.OnDataChange = [this] { DataChange(); };
  link_.OnUpdateData = [this] {
    TField* field = Field();
    if (field == nullptr) return;
    const int index = ItemIndex();
    // No chosen item is stored as null. An index beyond the Values list falls back to the item's
    // caption.
    if (index < 0) {
      field->Clear();
      return;
    }
    field->SetAsString(index < values_.Count() ? values_[index] : Items()[index]);
  };
}

void TDBRadioGroup::DataChange() {
  Muted(updating_, [this] {
    TField* field = Field();
    int index = -1;
    if (field != nullptr && !field->IsNull()) {
      const std::string value = field->AsString();
      // Once Values has entries, only they are searched; the captions serve when it is empty. A
      // value not found gives -1, no item chosen.
      index = values_.Count() > 0 ? values_.IndexOf(value) : Items().IndexOf(value);
    }
    TNotifyEvent click = std::move(OnClick);
    OnClick = nullptr;
    try {
      SetItemIndex(index);
    } catch (...) {
      OnClick = std::move(click);
      throw;
    }
    OnClick = std::move(click);
  });
  // Called after Muted has restored OnClick, so an OnChange handler finds the group in its normal
  // state.
  ValueChanged();
}

std::string TDBRadioGroup::Value() const {
  const int index = ItemIndex();
  if (index < 0) return {};
  return index < values_.Count() ? values_[index] : Items()[index];
}

void TDBRadioGroup::ValueChanged() {
  std::string value = Value();
  // A click can get here twice, through the record's notification and from ClickItem; comparing
  // with the last value keeps OnChange to one run per change. The new value is kept before the
  // handler runs, so a nested call with the same value stops here.
  if (value == value_) return;
  value_ = std::move(value);
  if (OnChange) OnChange(this);
}

void TDBRadioGroup::ClickItem(int index) {
  if (read_only_ || !link_.CanModify() || !link_.Edit()) return;
  TCustomRadioGroup::ClickItem(index);
  link_.Modified();
  // The choice is in the field at once, so the group's handlers read it there.
  link_.UpdateRecord();
  ValueChanged();
}

void TDBRadioGroup::DoExit() {
  link_.UpdateRecord();
  TCustomRadioGroup::DoExit();
}

TDBComboBox::TDBComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {
  link_.OnDataChange = [this] { DataChange(); };
  link_.OnUpdateData = [this] {
    if (Field() != nullptr) Field()->SetAsString(Text());
  };
}

void TDBComboBox::DataChange() {
  Muted(updating_, [this] { SetText(Field() != nullptr ? Field()->AsString() : std::string()); });
}

void TDBComboBox::Change() {
  if (!updating_) link_.Modified();
  TCustomComboBox::Change();
}

void TDBComboBox::Choose(int index) {
  // Refuses before the inherited Choose, so the selection and text stay put when the field cannot
  // be edited.
  if (ReadOnly() || !link_.CanModify() || !link_.Edit()) return;
  TCustomComboBox::Choose(index);
}

void TDBComboBox::KeyPress(TChar& key) {
  if (IsEditingChar(key) && (ReadOnly() || !link_.CanModify() || !link_.Edit())) {
    key = 0;
    return;
  }
  TCustomComboBox::KeyPress(key);
}

void TDBComboBox::DoExit() {
  link_.UpdateRecord();
  TCustomComboBox::DoExit();
}

TDBLookupComboBox::TDBLookupComboBox(TComponent* AOwner) : TCustomControl(AOwner) {
  SetTabStop(true);
  SetColor(clWindow);
  link_.OnDataChange = [this] { DataChange(); };
}

TDBLookupComboBox::~TDBLookupComboBox() = default;

void TDBLookupComboBox::DataChange() {
  // Without a field the key is left alone, since an unbound combo holds its own.
  if (Field() == nullptr) return;
  Muted(updating_, [this] { SetKeyValue(Field()->Value()); });
}

Variant TDBLookupComboBox::KeyValue() const {
  return key_;
}

void TDBLookupComboBox::SetKeyValue(const Variant& key) {
  key_ = key;
  TDataSet* list = list_source_ != nullptr ? list_source_->DataSet() : nullptr;
  // Locate has to come before ListText, which reads the list's current row. An empty key leaves
  // the list where it is.
  if (list != nullptr && list->Active() && !key.IsNullOrEmpty() && !KeyField.empty())
    list->Locate(KeyField, key);
  SetText(ListText());
}

std::string TDBLookupComboBox::ListText() const {
  TDataSet* list = list_source_ != nullptr ? list_source_->DataSet() : nullptr;
  if (list == nullptr || !list->Active() || key_.IsNullOrEmpty() || ListField.empty() ||
      KeyField.empty())
    return {};
  // The current row may not be the key's, after a failed Locate or because the list was moved
  // elsewhere, so its key is checked first and a mismatch gives an empty text. Keys are compared
  // as text, so the number 5 matches "5".
  const Variant listed = list->FieldByName(KeyField).Value();
  if (listed.IsNullOrEmpty() || listed.AsString() != key_.AsString()) return {};
  return list->FieldByName(ListField).AsString();
}

void TDBLookupComboBox::Choose(const Variant& key) {
  if (read_only_) return;
  // The test is on the field's name, not the field: a combo bound to a closed dataset refuses the
  // choice instead of acting as unbound. Past CanModify, Field() cannot be null.
  if (!link_.FieldName().empty()) {
    if (!link_.CanModify() || !link_.Edit()) return;
    Field()->SetValue(key);
  }
  SetKeyValue(key);
  Click();
  if (OnCloseUp) OnCloseUp(this);
}

TDBDateEdit::TDBDateEdit(TComponent* AOwner) : TCustomDateEdit(AOwner) {
  link_.OnDataChange = [this] { DataChange(); };
  link_.OnUpdateData = [this] {
    TField* field = Field();
    if (field == nullptr) return;
    // An emptied edit clears the field to null instead of storing a day zero.
    if (Text().empty())
      field->Clear();
    else
      field->SetAsDateTime(Date());
  };
}

void TDBDateEdit::DataChange() {
  Muted(updating_, [this] {
    TField* field = Field();
    // A missing or null field gives day zero, and the time part of a stored value is dropped for
    // display.
    SetDate(field == nullptr || field->IsNull() ? TDateTime(0) : DateOf(field->AsDateTime()));
  });
}

void TDBDateEdit::Change() {
  if (!updating_) link_.Modified();
  TCustomDateEdit::Change();
}

void TDBDateEdit::DoExit() {
  RefuseUnreadableInput([this] {
    TDateTime date;
    // A day that does not exist is refused, not stored as an empty date.
    if (!Text().empty() && !TryStrToDate(Text(), date))
      throw EConvertError(db::InvalidDateMessage(Text()));
    link_.UpdateRecord();
  });
  TCustomMaskEdit::DoExit();
}

void TDBDateEdit::KeyPress(TChar& key) {
  // Edit() puts the dataset into edit state on the first accepted character; if it refuses, the
  // key is zeroed and goes no further.
  if (IsEditingChar(key) && (ReadOnly() || !link_.CanModify() || !link_.Edit())) {
    key = 0;
    return;
  }
  TCustomDateEdit::KeyPress(key);
}

TDBNavigator::TDBNavigator(TComponent* AOwner) : TCustomPanel(AOwner) {}

void TDBNavigator::BtnClick(TNavigateBtn button) {
  TDataSet* dataset = link_.DataSet();
  if (dataset != nullptr && dataset->Active()) {
    switch (button) {
      case TNavigateBtn::nbFirst:
        dataset->First();
        break;
      case TNavigateBtn::nbPrior:
        dataset->Prior();
        break;
      case TNavigateBtn::nbNext:
        dataset->Next();
        break;
      case TNavigateBtn::nbLast:
        dataset->Last();
        break;
      case TNavigateBtn::nbInsert:
        dataset->Insert();
        break;
      case TNavigateBtn::nbDelete:
        // The question is asked only while ConfirmDelete is set; any answer but OK keeps the
        // record.
        if (!ConfirmDelete || MessageDlg("Excluir registro?", mtConfirmation, mbOKCancel) == mrOk)
          dataset->Delete();
        break;
      case TNavigateBtn::nbEdit:
        dataset->Edit();
        break;
      case TNavigateBtn::nbPost:
        dataset->Post();
        break;
      case TNavigateBtn::nbCancel:
        dataset->Cancel();
        break;
      case TNavigateBtn::nbRefresh:
        // Refreshing closes and reopens the dataset, so links to it go through their inactive
        // state on the way.
        dataset->Close();
        dataset->Open();
        break;
    }
  }
  // Runs after the action, and also when there was no open dataset or the deletion was declined;
  // an exception from the dataset skips it.
  if (OnClick) OnClick(this, button);
}

}  // namespace zumar
