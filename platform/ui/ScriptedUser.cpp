#include "platform/ui/ScriptedUser.h"

#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

namespace zumar {

ScriptedUser::ScriptedUser()
    : previous_driver_(Application().SetModalDriver(this)),
      previous_responder_(Application().SetMessageResponder(this)) {}

ScriptedUser::~ScriptedUser() {
  Application().SetModalDriver(previous_driver_);
  Application().SetMessageResponder(previous_responder_);
}

ScriptedUser& ScriptedUser::OnModal(Step step) {
  steps_.push_back({{}, std::move(step)});
  return *this;
}

ScriptedUser& ScriptedUser::OnModal(std::string form, Step step) {
  steps_.push_back({std::move(form), std::move(step)});
  return *this;
}

ScriptedUser& ScriptedUser::Result(TModalResult result) {
  return OnModal([result](TCustomForm& f) { f.SetModalResult(result); });
}

ScriptedUser& ScriptedUser::Answer(TModalResult result) {
  answers_.push_back(result);
  return *this;
}

ScriptedUser& ScriptedUser::Type(std::string value) {
  prompt_replies_.push_back({true, std::move(value)});
  return *this;
}

ScriptedUser& ScriptedUser::File(std::string path) {
  file_replies_.push_back({true, std::move(path)});
  return *this;
}

ScriptedUser& ScriptedUser::CancelFile() {
  file_replies_.push_back({false, {}});
  return *this;
}

ScriptedUser& ScriptedUser::CancelPrompt() {
  prompt_replies_.push_back({false, {}});
  return *this;
}

std::vector<std::string> ScriptedUser::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& m : messages_) texts.push_back(m.Text);
  return texts;
}

void ScriptedUser::Begin(TCustomForm& form) {
  modal_forms_.push_back(form.ClassName());
}

bool ScriptedUser::Drive(TCustomForm& form) {
  if (steps_.empty()) return false;
  ScriptStep next = std::move(steps_.front());
  steps_.pop_front();
  if (!next.form.empty() && !form.ClassNameIs(next.form) && form.Name() != next.form) {
    surprises_.push_back("janela " + form.ClassName() + " exibida onde o roteiro esperava " +
                         next.form);
    return false;
  }
  next.step(form);
  return true;
}

TModalResult ScriptedUser::Respond(const MessageRequest& request) {
  messages_.push_back(request);
  if (request.Buttons == mbOK) return mrOk;
  if (answers_.empty()) {
    surprises_.push_back("diálogo sem resposta no roteiro: " + request.Text);
    return CloseAnswer(request);
  }
  const TModalResult answer = answers_.front();
  answers_.pop_front();
  return answer;
}

bool ScriptedUser::Prompt(PromptRequest& request) {
  prompts_.push_back(request);
  if (prompt_replies_.empty()) {
    surprises_.push_back("pergunta sem resposta no roteiro: " + request.Prompt);
    return false;
  }
  PromptReply reply = std::move(prompt_replies_.front());
  prompt_replies_.pop_front();
  if (reply.ok) request.Value = reply.value;
  return reply.ok;
}

bool ScriptedUser::ChooseFile(FileDialogRequest& request) {
  if (file_replies_.empty()) {
    surprises_.push_back("arquivo sem resposta no roteiro: " + request.Title);
    return false;
  }
  PromptReply reply = std::move(file_replies_.front());
  file_replies_.pop_front();
  if (reply.ok) request.FileName = std::move(reply.value);
  return reply.ok;
}

}  // namespace zumar
