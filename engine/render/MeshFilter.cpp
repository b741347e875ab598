/*
 * Exposes the filter's mesh to field visitors as a resource field.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/ResourceFields.h"

namespace Engine {

void MeshFilter::VisitFields(FieldVisitor& v) {
    VisitResourceField(v, "mesh", mesh);
}

}  // namespace Engine
