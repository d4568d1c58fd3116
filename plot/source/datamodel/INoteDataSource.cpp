/*
 * Defines the note interface's destructor, which derived note sources call.
 */
#include "datamodel/INoteDataSource.h"

INoteDataSource::~INoteDataSource() = default;
