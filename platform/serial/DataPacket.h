#pragma once

#include <functional>
#include <string>

#include "platform/serial/PacketSplitter.h"
#include "platform/serial/SerialPort.h"

namespace zumar::serial {

// The packets of a port: splits what the port receives (see PacketSplitter:
// no start string and CR LF as stop string by default) and raises the packet
// handler with each packet's text, on the UI thread. An unfinished packet is
// dropped when the port opens or closes; no packet is raised once the port is
// closed, even for packets that arrived in the same read.
//
// Ownership: it registers itself with the port and must be destroyed before
// the port (declare it after the port). Used on the UI thread only.
class DataPacket {
 public:
  using PacketHandler = std::function<void(const std::string& packet)>;

  explicit DataPacket(SerialPort& port);
  ~DataPacket();
  DataPacket(const DataPacket&) = delete;
  DataPacket& operator=(const DataPacket&) = delete;

  const std::string& StartString() const { return splitter_.StartString(); }
  const std::string& StopString() const { return splitter_.StopString(); }
  void SetStartString(std::string start) { splitter_.SetStartString(std::move(start)); }
  void SetStopString(std::string stop) { splitter_.SetStopString(std::move(stop)); }

  void SetOnPacket(PacketHandler handler) { onPacket_ = std::move(handler); }

 private:
  void Received(std::string_view data);

  SerialPort& port_;
  PacketSplitter splitter_;
  PacketHandler onPacket_;
  SerialPort::HandlerId dataHandler_;
  SerialPort::HandlerId connectionHandler_;
};

}  // namespace zumar::serial
