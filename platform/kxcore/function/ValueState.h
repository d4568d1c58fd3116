#pragma once
// What one argument of a function call is: its parameter type (1 a number, 11 a complex curve,
// 12 a real curve), unit type and database type. Overloads of a function are told apart by
// the list of these records.
class ValueState {
 public:
  ValueState(int parameterType, int unitType, int databaseType)
      : m_parameterType(parameterType), m_unitType(unitType), m_databaseType(databaseType) {}

  int GetParameterType() const { return m_parameterType; }
  int GetUnitType() const { return m_unitType; }
  int GetDatabaseType() const { return m_databaseType; }

 private:
  int m_parameterType;
  int m_unitType;
  int m_databaseType;
};
