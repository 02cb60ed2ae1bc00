#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zumar::serial {

// Cuts a stream of received bytes into packets, however the bytes were split
// across reads. A packet is the text after the start string (from the
// beginning when there is none) up to the stop string (CR LF by default);
// neither string is part of the packet. Bytes before a start string are
// dropped. Only the whole stop string ends a packet: a CR or an LF on its own
// stays in the packet's text. With no stop string every read is a packet.
//
// A packet that grows past kMaxPacketSize without its stop string is dropped,
// so that a device sending without pause cannot make it grow without end.
// A plain value used on one thread; no exceptions.
class PacketSplitter {
 public:
  static constexpr std::size_t kMaxPacketSize = 4096;

  const std::string& StartString() const { return start_; }
  const std::string& StopString() const { return stop_; }
  // Changing either string drops what was held of an unfinished packet.
  void SetStartString(std::string start);
  void SetStopString(std::string stop);

  // The packets completed by these bytes, in order.
  std::vector<std::string> Feed(std::string_view bytes);
  // Drops an unfinished packet (the connection was closed or reopened).
  void Reset();

 private:
  std::string start_;
  std::string stop_ = "\r\n";
  std::string buffer_;
  bool started_ = false;  // the start string (if any) was seen for the packet in buffer_
};

}  // namespace zumar::serial
