// The release folder as the tests and the measurements read it: what a first visit downloads,
// as the page's packer counts it.
'use strict';

module.exports = require('../../app/web/visit');
