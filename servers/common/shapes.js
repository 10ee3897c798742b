'use strict';
// Checks a request's JSON against the shape the client must send: a type name ('string', 'int',
// 'number' (an int passes too), 'bool', 'null'), [itemShape] for a list, or {key: shape} for a
// record whose keys must all be there, no others, in that order. Each problem is one text with the
// path where it was found.

function typeOf(value) {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'list';
  if (typeof value === 'boolean') return 'bool';
  if (typeof value === 'number') return Number.isInteger(value) ? 'int' : 'number';
  return typeof value;
}

function checkShape(value, shape, path, problems) {
  if (typeof shape === 'string') {
    const actual = typeOf(value);
    if (actual !== shape && !(shape === 'number' && actual === 'int')) problems.push(`${path}: ${actual} where ${shape} belongs`);
    return;
  }
  if (Array.isArray(shape)) {
    if (!Array.isArray(value)) {
      problems.push(`${path}: ${typeOf(value)} where a list belongs`);
      return;
    }
    value.forEach((item, i) => checkShape(item, shape[0], `${path}[${i}]`, problems));
    return;
  }
  if (typeOf(value) !== 'object') {
    problems.push(`${path}: ${typeOf(value)} where a record belongs`);
    return;
  }
  const want = Object.keys(shape);
  const have = Object.keys(value);
  for (const key of want) if (!(key in value)) problems.push(`${path}.${key}: missing`);
  for (const key of have) if (!(key in shape)) problems.push(`${path}.${key}: not a field`);
  const common = have.filter((k) => k in shape);
  if (common.join(',') !== want.filter((k) => k in value).join(',')) problems.push(`${path}: keys in another order (${have.join(',')})`);
  for (const key of common) checkShape(value[key], shape[key], `${path}.${key}`, problems);
}

module.exports = { typeOf, checkShape };
