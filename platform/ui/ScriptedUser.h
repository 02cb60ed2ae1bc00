#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/MessageResponder.h"
#include "platform/ui/ModalDriver.h"

// A scripted user for tests: installs itself as the application's modal
// driver and message responder for its lifetime and plays what the test
// wrote, in order.
//
//   ScriptedUser user;
//   user.OnModal("TF_Pesquisa", [&](TCustomForm& f) { user::Click(okButton); })
//       .Answer(mrYes);                       // the next dialog with a choice
//   form->B_ExcluiClick(nullptr);
//   EXPECT_EQ(user.MessageTexts(), (std::vector<std::string>{"Deseja excluir registro?"}));
//
// Modal forms: each turn of a modal showing plays the next step; a step may
// leave the form open for the next one. With no step left the user closes
// the window (close box). A step written for a form class or name that does
// not match the form shown is recorded in Surprises and the form is closed.
//
// Dialogs: every dialog is recorded. A dialog whose only button is OK is
// acknowledged without using an answer; one with a choice takes the next
// answer; with none left it gets the answer of a user who closes it
// (platform/ui/MessageResponder.h) and is recorded in Surprises. Prompts take
// the next Type/CancelPrompt.
//
// Thread use: the UI thread only.

namespace zumar {

class TCustomForm;

class ScriptedUser final : public IModalDriver, public IMessageResponder {
 public:
  using Step = std::function<void(TCustomForm&)>;

  ScriptedUser();
  ~ScriptedUser() override;
  ScriptedUser(const ScriptedUser&) = delete;
  ScriptedUser& operator=(const ScriptedUser&) = delete;

  // The next modal turn, on any form / on a form of that class name or component name.
  ScriptedUser& OnModal(Step step);
  ScriptedUser& OnModal(std::string form, Step step);
  // The next modal turn just ends the form with this result.
  ScriptedUser& Result(TModalResult result);
  // The next dialog with a choice is answered with this button.
  ScriptedUser& Answer(TModalResult result);
  // The next prompt is answered OK with this text / cancelled.
  ScriptedUser& Type(std::string value);
  ScriptedUser& CancelPrompt();
  // The next file dialog is answered with this file / cancelled.
  ScriptedUser& File(std::string path);
  ScriptedUser& CancelFile();

  const std::vector<MessageRequest>& Messages() const { return messages_; }
  std::vector<std::string> MessageTexts() const;
  const std::vector<PromptRequest>& Prompts() const { return prompts_; }
  // Class names of the forms shown modally, in order of showing.
  const std::vector<std::string>& ModalForms() const { return modal_forms_; }
  const std::vector<std::string>& Surprises() const { return surprises_; }
  // Steps, answers and prompt replies written but not used.
  std::size_t Unused() const {
    return steps_.size() + answers_.size() + prompt_replies_.size() + file_replies_.size();
  }
  void ClearMessages() { messages_.clear(); }

  void Begin(TCustomForm& form) override;
  bool Drive(TCustomForm& form) override;
  TModalResult Respond(const MessageRequest& request) override;
  bool Prompt(PromptRequest& request) override;
  bool ChooseFile(FileDialogRequest& request) override;

 private:
  struct ScriptStep {
    std::string form;
    Step step;
  };
  struct PromptReply {
    bool ok;
    std::string value;
  };
  std::deque<ScriptStep> steps_;
  std::deque<TModalResult> answers_;
  std::deque<PromptReply> prompt_replies_;
  std::deque<PromptReply> file_replies_;
  std::vector<MessageRequest> messages_;
  std::vector<PromptRequest> prompts_;
  std::vector<std::string> modal_forms_;
  std::vector<std::string> surprises_;
  IModalDriver* previous_driver_;
  IMessageResponder* previous_responder_;
};

}  // namespace zumar
