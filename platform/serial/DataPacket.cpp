#include "platform/serial/DataPacket.h"

namespace zumar::serial {

DataPacket::DataPacket(SerialPort& port)
    : port_(port),
      dataHandler_(port.AddDataHandler([this](std::string_view data) { Received(data); })),
      connectionHandler_(port.AddConnectionHandler([this](bool) { splitter_.Reset(); })) {}

DataPacket::~DataPacket() {
  port_.RemoveHandler(dataHandler_);
  port_.RemoveHandler(connectionHandler_);
}

void DataPacket::Received(std::string_view data) {
  for (const auto& packet : splitter_.Feed(data)) {
    // A handler may close the port: later packets of the same read are void.
    if (!port_.Connected()) return;
    if (onPacket_) {
      const PacketHandler handler = onPacket_;
      handler(packet);
    }
  }
}

}  // namespace zumar::serial
