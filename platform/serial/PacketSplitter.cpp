#include "platform/serial/PacketSplitter.h"

namespace zumar::serial {

void PacketSplitter::SetStartString(std::string start) {
  start_ = std::move(start);
  Reset();
}

void PacketSplitter::SetStopString(std::string stop) {
  stop_ = std::move(stop);
  Reset();
}

void PacketSplitter::Reset() {
  buffer_.clear();
  started_ = false;
}

std::vector<std::string> PacketSplitter::Feed(std::string_view bytes) {
  std::vector<std::string> packets;
  buffer_.append(bytes);
  for (;;) {
    if (!started_) {
      if (start_.empty()) {
        started_ = true;
      } else {
        const auto at = buffer_.find(start_);
        if (at == std::string::npos) {
          // Keep only what could still be the beginning of a start string.
          const std::size_t keep = std::min(buffer_.size(), start_.size() - 1);
          buffer_.erase(0, buffer_.size() - keep);
          break;
        }
        buffer_.erase(0, at + start_.size());
        started_ = true;
      }
    }
    if (stop_.empty()) {
      if (!buffer_.empty()) packets.push_back(std::move(buffer_));
      Reset();
      break;
    }
    const auto end = buffer_.find(stop_);
    if (end == std::string::npos) {
      if (buffer_.size() > kMaxPacketSize) Reset();
      break;
    }
    packets.push_back(buffer_.substr(0, end));
    buffer_.erase(0, end + stop_.size());
    started_ = false;
  }
  return packets;
}

}  // namespace zumar::serial
