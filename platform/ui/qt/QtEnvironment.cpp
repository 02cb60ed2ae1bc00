#include "platform/ui/qt/QtEnvironment.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zumar::kit {
namespace {

// The folder made for this process, removed when the process ends.
class RuntimeFolder {
 public:
  RuntimeFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zumar-runtime-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;  // mkdtemp makes it 0700
  }
  ~RuntimeFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void QtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (std::getenv("ZUMAR_QT_MESSAGES") != nullptr)
    std::fprintf(stderr, "qt: %s\n", message.toLocal8Bit().constData());
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

void PrepareQtEnvironment() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') {
    static RuntimeFolder folder;
    if (!folder.path().empty()) setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
  }
  qInstallMessageHandler(QtMessage);
}

}  // namespace zumar::kit
