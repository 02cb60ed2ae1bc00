#include "platform/ui/ScriptPlayer.h"

#include <array>
#include <chrono>
#include <exception>
#include <string>

#include "platform/base/Variant.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/CxGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScriptTargets.h"
#include "platform/ui/ShortCuts.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/User.h"

namespace zumar {
namespace {

struct ButtonName {
  TModalResult result;
  TMsgDlgButtons button;
  const char* name;
};
constexpr std::array kButtonNames{
    ButtonName{mrYes, mbYes, "Sim"},
    ButtonName{mrNo, mbNo, "Não"},
    ButtonName{mrOk, mbOK, "OK"},
    ButtonName{mrCancel, mbCancel, "Cancelar"},
    ButtonName{mrAbort, mbAbort, "Abortar"},
    ButtonName{mrRetry, mbRetry, "Repetir"},
    ButtonName{mrIgnore, mbIgnore, "Ignorar"},
    ButtonName{mrAll, mbAll, "Todos"},
    ButtonName{mrNoToAll, mbNoToAll, "Não para todos"},
    ButtonName{mrYesToAll, mbYesToAll, "Sim para todos"},
    ButtonName{mrClose, mbClose, "Fechar"},
};

const ButtonName* FindButton(TModalResult result) {
  for (const auto& b : kButtonNames)
    if (b.result == result) return &b;
  return nullptr;
}

std::string ButtonText(TModalResult result) {
  const ButtonName* b = FindButton(result);
  return b != nullptr ? b->name : std::to_string(result);
}

using namespace std::chrono_literals;

// How long a scan waits for the screen to take the reader's text, and for
// the rest of it once the first part arrived.
constexpr auto kReaderWait = 1000ms;
constexpr auto kReaderStep = 50ms;
constexpr auto kReaderSettle = 30ms;

[[noreturn]] void Refuse(const std::string& reason) {
  throw EInvalidOperation(reason);
}

std::string Described(const TComponent& c) {
  return c.Name() + " (" + c.ClassName() + ")";
}

// The grid control that shows a view (a script may name either).
TcxGrid* GridOfView(const TcxCustomGridTableView& view) {
  const TComponent* owner = view.Owner();
  if (owner == nullptr) return nullptr;
  for (TCustomForm* form : script::OpenForms()) {
    std::vector<const TComponent*> pending{form};
    while (!pending.empty()) {
      const TComponent* c = pending.back();
      pending.pop_back();
      if (auto* grid = As<TcxGrid>(const_cast<TComponent*>(c)))
        for (const auto& level : grid->Levels)
          if (level.GridView == &view) return grid;
      for (int i = 0; i < c->ComponentCount(); ++i) pending.push_back(c->Components(i));
    }
  }
  return nullptr;
}

TcxGrid* AsCxGrid(TComponent& target) {
  if (auto* grid = As<TcxGrid>(&target)) return grid;
  if (auto* view = As<TcxCustomGridTableView>(&target)) {
    TcxGrid* grid = GridOfView(*view);
    if (grid == nullptr) Refuse("A visão " + view->Name() + " não está numa grade aberta");
    return grid;
  }
  return nullptr;
}

template <class T>
T& Require(TComponent& target, const char* what) {
  auto* typed = As<T>(&target);
  if (typed == nullptr) Refuse(Described(target) + " não é " + what);
  return *typed;
}

bool WholeNumber(const std::string& text, int& value) {
  if (text.empty() || text.size() > 9) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// An item of a list by its text, else by its index (counted from 0).
int ItemIndex(const std::vector<std::string>& items, const std::string& wanted,
              const std::string& owner) {
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == wanted) return static_cast<int>(i);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (script::SameName(script::PlainCaption(items[i]), wanted)) return static_cast<int>(i);
  int index = 0;
  if (WholeNumber(wanted, index) && index < static_cast<int>(items.size())) return index;
  std::string known;
  for (const auto& item : items) known += (known.empty() ? "\"" : ", \"") + item + "\"";
  Refuse(owner + " não tem o item " + wanted + "; os itens são " +
         (known.empty() ? std::string("nenhum") : known));
}

std::vector<std::string> Texts(const TStrings& strings) {
  std::vector<std::string> texts;
  for (int i = 0; i < strings.Count(); ++i) texts.push_back(strings[i]);
  return texts;
}

// The key of the list row of a lookup combo shown as `wanted` (or at that index).
Variant LookupKey(TDBLookupComboBox& combo, const std::string& wanted) {
  TDataSet* list = combo.ListSource() != nullptr ? combo.ListSource()->DataSet() : nullptr;
  if (list == nullptr || !list->Active()) Refuse(combo.Name() + " não tem lista aberta");
  std::vector<std::string> shown;
  std::vector<Variant> keys;
  const TBookmark where = list->GetBookmark();
  for (list->First(); !list->Eof(); list->Next()) {
    shown.push_back(list->FieldByName(combo.ListField).DisplayText());
    keys.push_back(list->FieldByName(combo.KeyField).Value());
  }
  list->GotoBookmark(where);
  return keys[static_cast<std::size_t>(ItemIndex(shown, wanted, combo.Name()))];
}

// A column as a person sees it: its number among the columns shown
// (from 1), its title, its field name or its component name.
int DBGridColumn(const TDBGrid& grid, const std::string& wanted) {
  int number = 0;
  const bool byNumber = WholeNumber(wanted, number);
  int shown = 0;
  for (int i = 0; i < grid.ColumnCount(); ++i) {
    const TColumn* c = grid.Columns(i);
    if (!c->Visible) continue;
    ++shown;
    if (byNumber
            ? shown == number
            : script::SameName(c->Title.Caption, wanted) || script::SameName(c->FieldName, wanted))
      return i;
  }
  Refuse("A grade " + grid.Name() + " não mostra a coluna " + wanted);
}

int ViewColumn(const TcxGrid& grid, const std::string& wanted) {
  const TcxCustomGridTableView* view = grid.ActiveView();
  if (view == nullptr) Refuse("A grade " + grid.Name() + " não mostra registros");
  int number = 0;
  const bool byNumber = WholeNumber(wanted, number);
  int shown = 0;
  for (TcxGridColumn* c : view->VisibleColumns()) {
    ++shown;
    if (byNumber ? shown == number
                 : script::SameName(c->Caption, wanted) || script::SameName(c->FieldName, wanted) ||
                       script::SameName(c->Name(), wanted))
      return c->Index();
  }
  Refuse("A grade " + grid.Name() + " não mostra a coluna " + wanted);
}

}  // namespace

struct ScriptPlayer::Verb {
  const char* name;
  Play play;
  bool on_window;  // a person's action on a window (ends a modal turn)
};

const ScriptPlayer::Verb* ScriptPlayer::FindVerb(const std::string& name) {
  static constexpr std::array<Verb, 22> kVerbs{{
      {"click", &ScriptPlayer::Click, true},
      {"dblclick", &ScriptPlayer::DoubleClick, true},
      {"type", &ScriptPlayer::TypeText, true},
      {"retype", &ScriptPlayer::TypeText, true},
      {"key", &ScriptPlayer::Key, true},
      {"select", &ScriptPlayer::Select, true},
      {"mark", &ScriptPlayer::Mark, true},
      {"choose", &ScriptPlayer::Choose, true},
      {"cell", &ScriptPlayer::Cell, true},
      {"file", &ScriptPlayer::File, false},
      {"file-cancel", &ScriptPlayer::File, false},
      {"scan", &ScriptPlayer::Scan, true},
      {"page", &ScriptPlayer::Page, true},
      {"tab", &ScriptPlayer::Page, true},
      {"answer", &ScriptPlayer::Answer, false},
      {"prompt", &ScriptPlayer::PromptReply, false},
      {"prompt-cancel", &ScriptPlayer::PromptReply, false},
      {"close", &ScriptPlayer::Close, true},
      {"show", &ScriptPlayer::Show, false},
      {"expect", &ScriptPlayer::Expect, false},
      {"expect-not", &ScriptPlayer::Expect, false},
      {"sql", &ScriptPlayer::Sql, false},
  }};
  for (const auto& verb : kVerbs)
    if (name == verb.name) return &verb;
  return nullptr;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptAction> actions, ScriptHooks hooks)
    : actions_(std::move(actions)),
      hooks_(std::move(hooks)),
      previous_driver_(Application().SetModalDriver(this)),
      previous_responder_(Application().SetMessageResponder(this)) {}

ScriptPlayer::~ScriptPlayer() {
  Application().SetModalDriver(previous_driver_);
  Application().SetMessageResponder(previous_responder_);
}

void ScriptPlayer::Write(const std::string& line) {
  seen_.push_back(line);
  if (hooks_.Write) hooks_.Write(line);
}

void ScriptPlayer::Write(const std::vector<std::string>& lines) {
  for (const auto& line : lines) Write(line);
}

void ScriptPlayer::Stop(int line, const std::string& reason) {
  if (failed_) return;
  failed_ = true;
  if (hooks_.Fail) hooks_.Fail("roteiro, linha " + std::to_string(line) + ": " + reason);
}

void ScriptPlayer::PlayOne(const ScriptAction& action) {
  const Verb* verb = FindVerb(action.Verb);
  if (verb == nullptr) {
    Stop(action.Line, "ação desconhecida " + action.Verb);
    return;
  }
  TCustomForm* before = Application().ActiveForm();
  try {
    (this->*verb->play)(action);
  } catch (const std::exception& e) {
    Stop(action.Line, e.what());
    return;
  }
  if (!verb->on_window || failed_) return;
  // A window the action opened without a modal loop is what the person sees now.
  Application().ProcessMessages();
  TCustomForm* after = Application().ActiveForm();
  if (after != nullptr && after != before && after != announced_ && !after->Modal()) {
    announced_ = after;
    Write(hooks_.DescribeWindow ? hooks_.DescribeWindow(*after)
                                : std::vector<std::string>{"janela " + after->ClassName()});
  }
}

bool ScriptPlayer::PlayTurn() {
  bool played = false;
  while (!failed_ && next_ < actions_.size()) {
    const ScriptAction& action = actions_[next_++];
    played = true;
    PlayOne(action);
    const Verb* verb = FindVerb(action.Verb);
    if (verb != nullptr && verb->on_window) break;
  }
  return played;
}

void ScriptPlayer::PlayRest() {
  while (PlayTurn()) {
  }
}

void ScriptPlayer::Finish() {
  for (const auto* queue : {&answers_, &prompts_, &files_})
    if (!queue->empty()) {
      Stop(queue->front().line,
           "nenhuma janela pediu o que esta linha responde (answer, prompt e file deixam a "
           "resposta para a próxima caixa ou diálogo que abrir: escreva-os antes da ação que a "
           "abre)");
      return;
    }
}

void ScriptPlayer::Begin(TCustomForm& form) {
  announced_ = &form;
  Write(hooks_.DescribeWindow ? hooks_.DescribeWindow(form)
                              : std::vector<std::string>{"janela " + form.ClassName()});
}

bool ScriptPlayer::Drive(TCustomForm&) {
  if (failed_) return false;
  return PlayTurn();
}

TModalResult ScriptPlayer::Respond(const MessageRequest& request) {
  Write(hooks_.DescribeMessage ? hooks_.DescribeMessage(request)
                               : std::vector<std::string>{"mensagem: " + request.Text});
  const auto closed = [&](const char* why) {
    const TModalResult answer = CloseAnswer(request);
    Write("  resposta: " + ButtonText(answer) + " (" + why + ")");
    return answer;
  };
  if (failed_) return closed("roteiro interrompido");
  if (answers_.empty() || (request.Buttons == mbOK && answers_.front().result != mrOk))
    return closed("sem resposta no roteiro: o usuário fechou a mensagem");
  const Queued answer = answers_.front();
  answers_.pop_front();
  const ButtonName* button = FindButton(answer.result);
  if (button == nullptr || (request.Buttons & button->button) == 0) {
    Stop(answer.line, "a mensagem não tem o botão " + ButtonText(answer.result));
    return closed("roteiro interrompido");
  }
  Write("  resposta: " + ButtonText(answer.result));
  return answer.result;
}

bool ScriptPlayer::Prompt(PromptRequest& request) {
  Write("pergunta \"" + request.Caption + "\": " + request.Prompt);
  if (failed_ || prompts_.empty()) {
    Write(std::string("  resposta: cancelada (") +
          (failed_ ? "roteiro interrompido" : "sem resposta no roteiro") + ")");
    return false;
  }
  const Queued reply = prompts_.front();
  prompts_.pop_front();
  if (!reply.ok) {
    Write("  resposta: cancelada");
    return false;
  }
  request.Value = reply.text;
  Write("  resposta: \"" + reply.text + "\"");
  return true;
}

bool ScriptPlayer::ChooseFile(FileDialogRequest& request) {
  const bool save = request.Kind == FileDialogKind::Save;
  Write(std::string(save ? "salvar arquivo" : "abrir arquivo") + " \"" + request.Title +
        "\": " + request.Filter);
  if (failed_ || files_.empty()) {
    Write(std::string("  resposta: cancelada (") +
          (failed_ ? "roteiro interrompido" : "sem resposta no roteiro") + ")");
    return false;
  }
  const Queued reply = files_.front();
  files_.pop_front();
  if (!reply.ok) {
    Write("  resposta: cancelada");
    return false;
  }
  request.FileName = reply.text;
  Write("  resposta: " + reply.text);
  return true;
}

void ScriptPlayer::Click(const ScriptAction& a) {
  if (a.Words[0] == "menu") {
    user::ClickMenuItem(&script::FindMenuItem(a.Text));
    return;
  }
  TComponent& target = script::FindTarget(a.Words[0]);
  if (auto* item = As<TMenuItem>(&target)) return user::ClickMenuItem(item);
  if (auto* box = As<TcxCustomCheckBox>(&target)) return user::Toggle(box);
  if (TcxGrid* grid = AsCxGrid(target)) return user::Click(grid);
  user::Click(&Require<TControl>(target, "clicável"));
}

void ScriptPlayer::DoubleClick(const ScriptAction& a) {
  TComponent& target = script::FindTarget(a.Words[0]);
  if (TcxGrid* grid = AsCxGrid(target)) return user::DblClick(grid);
  user::DblClick(&Require<TControl>(target, "clicável"));
}

void ScriptPlayer::TypeText(const ScriptAction& a) {
  auto& control = Require<TWinControl>(script::FindTarget(a.Words[0]), "um campo de digitação");
  if (a.Verb == "retype")
    user::Retype(&control, a.Text);
  else
    user::Type(&control, a.Text);
}

void ScriptPlayer::Key(const ScriptAction& a) {
  TKey key = 0;
  TShiftState shift = TShiftState::None;
  ShortCutToKey(TextToShortCut(a.Words.back()), key, shift);
  if (a.Words.size() == 1) return user::PressKey(key, shift);
  user::PressKey(&Require<TWinControl>(script::FindTarget(a.Words[0]), "um controle"), key, shift);
}

void ScriptPlayer::Select(const ScriptAction& a) {
  TComponent& target = script::FindTarget(a.Words[0]);
  const int row = std::stoi(a.Words[1]) - 1;
  if (TcxGrid* grid = AsCxGrid(target)) return user::SelectRow(grid, row);
  user::SelectRow(&Require<TDBGrid>(target, "uma grade"), row);
}

void ScriptPlayer::Mark(const ScriptAction& a) {
  auto& grid = Require<TDBGrid>(script::FindTarget(a.Words[0]), "uma grade que marca linhas");
  user::ToggleRowMark(&grid, std::stoi(a.Words[1]) - 1);
}

void ScriptPlayer::Choose(const ScriptAction& a) {
  TComponent& target = script::FindTarget(a.Words[0]);
  const std::string& item = a.Text;
  const std::string name = target.Name();
  if (auto* combo = As<TCustomComboBox>(&target))
    return user::Choose(combo, ItemIndex(Texts(combo->Items()), item, name));
  if (auto* list = As<TCustomListBox>(&target))
    return user::Choose(list, ItemIndex(Texts(list->Items()), item, name));
  if (auto* group = As<TCustomRadioGroup>(&target))
    return user::Choose(group, ItemIndex(Texts(group->Items()), item, name));
  if (auto* combo = As<TcxCustomComboBox>(&target))
    return user::Choose(combo, ItemIndex(Texts(combo->Properties.Items), item, name));
  if (auto* group = As<TcxCustomRadioGroup>(&target)) {
    std::vector<std::string> captions;
    for (const auto& i : group->Properties.Items) captions.push_back(i.Caption);
    return user::Choose(group, ItemIndex(captions, item, name));
  }
  if (auto* lookup = As<TDBLookupComboBox>(&target))
    return user::Choose(lookup, LookupKey(*lookup, item));
  Refuse(Described(target) + " não é uma lista de escolha");
}

void ScriptPlayer::Cell(const ScriptAction& a) {
  TComponent& target = script::FindTarget(a.Words[0]);
  const int row = std::stoi(a.Words[1]) - 1;
  if (TcxGrid* grid = AsCxGrid(target))
    return user::ClickCell(grid, row, ViewColumn(*grid, a.Text));
  auto& grid = Require<TDBGrid>(target, "uma grade");
  user::ClickCell(&grid, row, DBGridColumn(grid, a.Text));
}

void ScriptPlayer::File(const ScriptAction& a) {
  const bool ok = a.Verb == "file";
  files_.push_back({a.Line, ok, ok ? mrOk : mrCancel, a.Text});
}

void ScriptPlayer::Scan(const ScriptAction& a) {
  if (!hooks_.Scan) Refuse("Não há leitor de código de barras neste host");
  Write("leitor: " + a.Text);
  hooks_.Scan(a.Text);
  // The reader's port reads on a thread of its own and hands what arrived to
  // the UI thread's queue: the person waits for the screen to take it.
  bool arrived = false;
  for (auto waited = 0ms; waited < kReaderWait && !arrived; waited += kReaderStep)
    arrived = Application().WaitMessage(kReaderStep);
  if (!arrived) Write("  nenhuma janela leu o leitor");
  while (arrived) {
    Application().ProcessMessages();
    arrived = Application().WaitMessage(kReaderSettle);
  }
}

void ScriptPlayer::Page(const ScriptAction& a) {
  auto& pages = Require<TPageControl>(script::FindTarget(a.Words[0]), "um controle de páginas");
  TTabSheet& page = script::FindPage(pages, a.Text);
  if (!page.TabVisible()) Refuse("A aba " + a.Text + " de " + pages.Name() + " está oculta");
  user::SelectPage(&pages, &page);
}

void ScriptPlayer::Answer(const ScriptAction& a) {
  answers_.push_back({a.Line, true, ScriptAnswer(a.Words[0]), {}});
}

void ScriptPlayer::PromptReply(const ScriptAction& a) {
  const bool ok = a.Verb == "prompt";
  prompts_.push_back({a.Line, ok, ok ? mrOk : mrCancel, a.Text});
}

void ScriptPlayer::Close(const ScriptAction&) {
  user::CloseWindow(&script::ActiveForm());
}

void ScriptPlayer::Show(const ScriptAction& a) {
  TCustomForm* form = &script::ActiveForm();
  if (!a.Words.empty()) {
    form = script::FindForm(a.Words[0]);
    if (form == nullptr) Refuse("Nenhuma janela aberta se chama " + a.Words[0]);
  }
  const auto& describe = hooks_.ShowWindow ? hooks_.ShowWindow : hooks_.DescribeWindow;
  Write(describe ? describe(*form) : std::vector<std::string>{"janela " + form->ClassName()});
}

void ScriptPlayer::Expect(const ScriptAction& a) {
  const bool wanted = a.Verb == "expect";
  std::string seen;
  for (const auto& line : seen_) seen += line + "\n";
  seen_.clear();
  const bool found = seen.find(a.Text) != std::string::npos;
  if (found == wanted) return;
  std::string reason = wanted ? "esperado \"" + a.Text + "\", que não apareceu"
                              : "não esperado \"" + a.Text + "\", que apareceu";
  reason += seen.empty() ? "; nada apareceu desde o expect anterior"
                         : "; apareceu desde o expect anterior:";
  for (std::size_t start = 0; start < seen.size();) {
    const std::size_t end = seen.find('\n', start);
    reason += "\n  | " + seen.substr(start, end - start);
    start = end + 1;
  }
  Refuse(reason);
}

void ScriptPlayer::Sql(const ScriptAction& a) {
  if (!hooks_.Sql) Refuse("Este host não executa comandos");
  std::vector<std::string> lines;
  const bool ok = hooks_.Sql(a.Text, lines);
  if (!ok) Refuse(lines.empty() ? "o comando falhou" : lines.front());
  Write(lines);
}

}  // namespace zumar
