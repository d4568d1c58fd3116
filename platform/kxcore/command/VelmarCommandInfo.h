#pragma once
// A generic change record that a command carries under an integer info key
// (IVelmarCommand::AddInfo). It holds the kind of change as bits: info type bits (2 marks a
// change of objects) and sub-type bits kObjectEdited, kObjectDeleted, kObjectCreated; and the
// ids of new and deleted elements. Bits are only ever added. Derived records add their own
// members; the command deletes its records through the virtual destructor.
#include <vector>

class VelmarCommandInfo {
 public:
  using InfoType = int;
  using InfoSubType = int;
  enum : InfoType { kObjectChange = 2 };
  enum : InfoSubType { kObjectEdited = 4, kObjectDeleted = 8, kObjectCreated = 16 };

  VelmarCommandInfo() = default;
  VelmarCommandInfo(InfoType type, InfoSubType subType)
      : m_infoType(type), m_infoSubType(subType) {}
  virtual ~VelmarCommandInfo();

  // Merges another record into this one: the union of the type and sub-type bits and of the
  // new and deleted element ids (each id listed once, in first-seen order). Derived members are
  // not merged.
  virtual void MergeInfo(const VelmarCommandInfo& other);

  void AddInfoType(InfoType type) { m_infoType |= type; }
  void AddInfoSubType(InfoSubType subType) { m_infoSubType |= subType; }
  InfoType GetInfoType() const { return m_infoType; }
  InfoSubType GetInfoSubType() const { return m_infoSubType; }
  // True when every bit of the argument is set (false for 0).
  bool HasInfoType(InfoType type) const { return type != 0 && (m_infoType & type) == type; }
  bool HasInfoSubType(InfoSubType sub) const { return sub != 0 && (m_infoSubType & sub) == sub; }

  // Element ids; adding an id already listed does nothing.
  void AddNewElement(long id);
  void AddDeletedElement(long id);
  const std::vector<long>& GetNewElements() const { return m_newElements; }
  const std::vector<long>& GetDeletedElements() const { return m_deletedElements; }

 private:
  InfoType m_infoType = 0;
  InfoSubType m_infoSubType = 0;
  std::vector<long> m_newElements;
  std::vector<long> m_deletedElements;
};
