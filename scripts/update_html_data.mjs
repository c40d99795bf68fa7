// Writes resources/htmldata/elements.tsv from the npm packages html-tag-names,
// html-element-attributes and html-void-elements (MIT), and copies their licences.
// Usage: (cd a scratch folder && npm install html-tag-names@2.1.0 html-element-attributes@3.5.0 \
//        html-void-elements@3.0.0) && NODE_PATH=... node scripts/update_html_data.mjs SCRATCH
import {copyFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

const scratch = process.argv[2];
const load = (name) => import(pathToFileURL(join(scratch, 'node_modules', name, 'index.js')));
const {htmlTagNames} = await load('html-tag-names');
const {htmlElementAttributes} = await load('html-element-attributes');
const {htmlVoidElements} = await load('html-void-elements');

const out = join(import.meta.dirname, '..', 'resources', 'htmldata');
const names = [...new Set([...htmlTagNames, ...Object.keys(htmlElementAttributes)])].sort();
const lines = names.map((name) => {
    const kind = name === '*' ? 'global' : htmlVoidElements.includes(name) ? 'void' : 'normal';
    return [name, kind, (htmlElementAttributes[name] ?? []).join(' ')].join('\t');
});
writeFileSync(join(out, 'elements.tsv'), lines.join('\n') + '\n');
for (const name of ['html-tag-names', 'html-element-attributes', 'html-void-elements'])
    copyFileSync(join(scratch, 'node_modules', name, 'license'), join(out, `LICENSE-${name}`));
